#pragma once

#include <functional>
#include <string>

// Answer types shared by several families of bridge calls.
namespace JNI {

using SuccessAnswer = std::function<void(bool)>;
// (success, text): the store connection's error text or the signed-in player's id.
using TextAnswer = std::function<void(bool, std::string)>;

} // namespace JNI
