"""The make-up colours, in the order of their items. The palettes and lipsticks show the same ones."""

EYESHADOWS = (
    "#e0558c", "#e9a825", "#8a4fd0", "#16a37f", "#2f7fe0",
    "#f2703a", "#a3204e", "#22bccb", "#96552f", "#54486e",
)
BLUSHES = (
    "#ff7f9f", "#ff8a66", "#f0506e", "#f562b0", "#ff9648",
    "#e84a4a", "#f58ad0", "#dd7048", "#ff4f8b", "#d94a72",
)
# The first is also the colour of her bare lips.
LIPSTICKS = (
    "#e8566c", "#d4143c", "#f0428a", "#ff9078", "#8f1238",
    "#c42a9c", "#ff8fb4", "#a9503a", "#7d3299", "#ee5a0c",
)
MIXED_LIPSTICKS = ("#e61e3c", "#ff5fa2", "#ff8226", "#9b45d6", "#d81b8c", "#ff8f80", "#8c2340", "#b5653a")
LENSES = (
    "#9a5622", "#2f86e0", "#2fa45a", "#d99a24", "#8a55d6",
    "#8496a8", "#1fb8b8", "#64341c", "#d6568f", "#2c3f9e",
)
