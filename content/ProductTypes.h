#pragma once

// One per machine: 100 + 10 x (machine - 1), 100 for machine 1 to 470 for machine 38.
enum ProductTypes : int {
    ProductTypeFirst = 100,
    ProductTypeLast = 470,
};

// 500, 501, 502 for machine 1; 551, 552, 553 for machine 2; 100 x (machine + 3) + level for machines 3 to 38.
enum ProductIds : int {
    ProductIdFirst = 500,
    ProductIdLast = 4103,
};

// Colour of a product's juice, 1 to 38.
enum JuiceTypes : int {
    JuiceTypeFirst = 1,
    JuiceTypeLast = 38,
};
