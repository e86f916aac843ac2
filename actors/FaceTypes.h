#pragma once

// Faces and expressions of a zombie head; other values show no face for a moment.
enum FaceTypes : int {
    FaceTypeNormal = 0,
    FaceTypeBlink = 2,
    FaceTypeGrowl = 3,
    FaceTypePanic = 5,
    FaceTypeClosedEyes = 6,
    FaceTypeCaught = 8,
    FaceTypeHarpooned = 9,
    FaceTypeLaugh = 12,
    FaceTypeTrapped = 13,
    FaceTypeCaughtLong = 14,
    FaceTypeCaughtPanic = 15,
    FaceTypeGrowlBlink = 16,
};
