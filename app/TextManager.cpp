#include "app/TextManager.h"

#include "app/Allocators.h"

std::shared_ptr<TextManager> TextManager::sharedManager() {
    static std::shared_ptr<TextManager> _sharedManager = gn_managed_allocator<TextManager>::alloc();
    return _sharedManager;
}

std::string TextManager::localizedStringForKey(const std::string& key) {
    // Without a text table the platform answers with the key itself.
    return key;
}

bool TextManager::isEnglish() {
    return english;
}
