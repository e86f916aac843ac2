#pragma once

// App facts of the Java side.
namespace JNI {

// The activity's answer whether this is the Amazon-store build; false when it cannot be asked.
bool isAmazonBuild();

} // namespace JNI
