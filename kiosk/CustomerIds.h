#pragma once

// The figure riding in a car. 0 to 3 are the usual customers and 4 repeats 0; 5 is rare and 6 the dog; 7 to 14
// are the Halloween figures, which only callers that name them show. -1: none (no customer ahead).
enum CustomerIds : int {
    CustomerIdNone = -1,
    CustomerIdFirst = 0,
    CustomerIdRare = 5,
    CustomerIdDog = 6,
    CustomerIdLast = 14,
};
