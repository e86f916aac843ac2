#pragma once

// The title kinds of PopupController::updateTitleTextWithImage: a drawn title image for English players, its
// localised text for the others.
enum TitleImageTypes : int {
    TitleImageTypeNone = 0,
    TitleImageTypeAccessories = 1,
    TitleImageTypeBatchProgress = 2,
    TitleImageTypeCurrency = 3,
    TitleImageTypePlutonium = 4,
    TitleImageTypeCoins = 5,
    TitleImageTypeDroneLocation = 6,
    TitleImageTypeDrones = 7,
    TitleImageTypeEquipmentSelection = 8,
    TitleImageTypeEquipment = 9,
    TitleImageTypeShopMenu = 10,
    TitleImageTypeSqueezers = 11,
    TitleImageTypeZombies = 12,
    TitleImageTypeRank = 13,
    TitleImageTypeBossHunt = 14,
    TitleImageTypeMissingIngredients = 15,
    TitleImageTypeGift = 16,
    TitleImageTypeMoreGames = 17,
};

// The boxes of PopupController::createBoxedAreaWithType.
enum BoxedAreaTypes : int {
    BoxedAreaTypeNormal = 1,
    BoxedAreaTypeBorder = 2,
    BoxedAreaTypeGradient = 3,
    BoxedAreaTypeMaskColor = 4,
    BoxedAreaTypeMaskBorder = 5,
};

// The call-to-action button's look: the go-catch-zombies button, or a wide green button without text.
enum CtaButtonTypes : int {
    CtaButtonTypeWide = 0,
    CtaButtonTypeCatchZombies = 1,
};
