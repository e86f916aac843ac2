/*
 * Hands out the one shared record of switches and moves the screen-recording state along through
 * its flags. A start needs recordingEnabled and uses it up; the tagged time-out or a direct stop
 * then moves the state on to processing. A true report to videoFinishedProcessing opens the way
 * for the next start.
 */
#include "app/DebugVariables.h"

#include "app/Allocators.h"
#include "app/ResetRegistry.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"

std::shared_ptr<DebugVariables>& DebugVariables::_sharedVariables = *new std::shared_ptr<DebugVariables>();

std::shared_ptr<DebugVariables> DebugVariables::sharedVariables() {
    if (!_sharedVariables) {
        _sharedVariables = create();
        ResetRegistry::addHolder("DebugVariables", _sharedVariables);
    }
    return _sharedVariables;
}

std::shared_ptr<DebugVariables> DebugVariables::create() {
    auto variables = gn_vantic_allocator<DebugVariables>::alloc();
    if (!variables->init()) return {};
    variables->_init();
    return variables;
}

void DebugVariables::_init() {
    // The cast limits the assignment to the values base, so the node part keeps its state.
    static_cast<DebugVariablesValues&>(*this) = DebugVariablesValues{};
}

void DebugVariables::startRecording() {
    if (!recordingEnabled || isRecording || isProcessingRecording || recordingStopped) return;
    recordingEnabled = false;
    isRecording = true;
    stopActionsWithTag(kRecordingActionTag);
    engine::Action* timeout = engine::act::sequence({
        engine::act::delay(kRecordingSeconds),
        engine::act::call([this] { stopRecordingFromTimer(); }),
    });
    // The tag lets stopRecording cancel the time-out, so an early stop leaves none behind to cut
    // the next recording short.
    timeout->setTag(kRecordingActionTag);
    // The record is in no scene, so an action run on it the usual way would wait paused for good.
    engine::Director::shared().actionManager().addAction(timeout, this, false);
}

void DebugVariables::stopRecording() {
    if (!isRecording) return;
    stopActionsWithTag(kRecordingActionTag);
    recordingStopped = true;
    isProcessingRecording = true;
    isRecording = false;
}

void DebugVariables::stopRecordingFromTimer() {
    stopRecording();
}

void DebugVariables::videoFinishedProcessing(bool finished) {
    // A false report leaves the processing flag set, so startRecording still refuses.
    if (!finished) return;
    recordingStopped = false;
    isProcessingRecording = false;
    recordingEnabled = true;
}
