"""One module or package for each scene; its `pictures()` yields what the scene needs."""
