/*
 * Keeps the two pointers behind java() and analytics(), which may be called only while a HostLink
 * lives, since neither checks for null.
 */
#include "bridge/host_link.h"

namespace velmaris {
namespace {
Java* linkedJava = nullptr;
Analytics* linkedAnalytics = nullptr;
}  // namespace

HostLink::HostLink(Java& java, Analytics& analytics) {
  linkedJava = &java;
  linkedAnalytics = &analytics;
}

HostLink::~HostLink() {
  linkedJava = nullptr;
  linkedAnalytics = nullptr;
}

Java& java() { return *linkedJava; }

Analytics& analytics() { return *linkedAnalytics; }

}  // namespace velmaris
