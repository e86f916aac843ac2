/*
 * Keeps the ids of finished tutorials in one set, loaded on first use and shared by the other
 * functions through completedTutorials. In the save each id is a key whose value carries no
 * meaning.
 */
#include "platform/SaveLoadWrapper.h"
#include "state/GameData.h"
#include "state/SaveGroupKeys.h"

std::shared_ptr<std::set<std::string>> GameData::completedTutorials() {
    if (_completedTutorials) return _completedTutorials;
    // Assigned before anything else, because saveCompletedTutorials below calls completedTutorials
    // again and would otherwise start another load without end.
    _completedTutorials = std::make_shared<std::set<std::string>>();
    GroupLoad load(*this, "completed tutorials", kTutorialsSaveKey, true);
    const engine::ValueMap& stored = load.stored();
    if (stored.empty()) {
        saveCompletedTutorials();
    } else {
        // Only the keys count; their values are not read.
        for (const auto& entry : stored)
            _completedTutorials->insert(entry.first);
    }
    return _completedTutorials;
}

bool GameData::isTutorialCompleted(const std::string& tutorialId) {
    return completedTutorials()->count(tutorialId) > 0;
}

void GameData::updateTutorialAsCompleted(const std::string& tutorialId) {
    // insert reports whether the id was new, so completing a tutorial twice writes only once.
    if (completedTutorials()->insert(tutorialId).second) saveCompletedTutorials();
}

void GameData::removeCompletedTutorial(const std::string& tutorialId) {
    if (completedTutorials()->erase(tutorialId) > 0) saveCompletedTutorials();
}

// Merges: ids already in the set stay, even if the dictionary lacks them.
void GameData::updateCompletedTutorialsWithDictionary(const engine::ValueMap& dictionary) {
    // Only the keys count: no value is of a wrong kind.
    auto tutorials = completedTutorials();
    for (const auto& entry : dictionary)
        tutorials->insert(entry.first);
}

engine::ValueMap GameData::createTutorialsDataDictionary() {
    engine::ValueMap d;
    for (const std::string& id : *completedTutorials())
        d[id] = true;
    return d;
}

void GameData::saveCompletedTutorials() {
    // Building the dictionary loads the set first if needed, before _maySave is asked.
    engine::ValueMap d = createTutorialsDataDictionary();
    if (!_maySave("completed tutorials", kTutorialsSaveKey)) return;
    gn::SaveLoadWrapper::writeDictionary(std::move(d), kTutorialsSaveKey, false);
}
