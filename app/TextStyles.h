#pragma once

// Looks of a text container: fonts, colours, slant and effects.
enum TextStyles : int {
    TextStyleDefault = 0,
    TextStyleBitmap = 1,
    TextStyleGreen = 2,
    TextStyleGrey = 3,
    TextStyleShadowed = 4,
    TextStyleTitle = 5,
    TextStyleTitleBlue = 6,
    TextStyleTitleOrange = 7,
    TextStyleOutlined = 8,
    TextStyleOutlinedGrey = 9,
    TextStyleDark = 10,
    TextStyleSystem = 11,
    TextStyleRobotoBold = 12,
    TextStyleRobotoRegular = 13,
    TextStyleHeadline = 14,
    TextStyleHeadlineAlt = 15,
};
