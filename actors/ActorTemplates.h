#pragma once

// Body template of an actor (player and zombie bodies, heads and bosses), as a number.
enum ActorTemplates : int {
    ActorTemplateNone = 0,
};

// Body variant handed to the humanoid with its template.
enum ActorSubTypes : int {
    ActorSubTypeNone = 0,
};
