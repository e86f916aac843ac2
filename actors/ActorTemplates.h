#pragma once

// The body template of an actor: the player's two bodies, every zombie's and the bosses'. Values 1 to 51; the
// table of body sizes is the humanoid's.
enum ActorTemplates : int {
    ActorTemplateNone = 0,
    ActorTemplateFirst = 1,
    ActorTemplateAlienPlayer = 9,
    ActorTemplateRobotPlayer = 10,
    // 47 to 51 are the bosses; 47, 49 and 50 carry an extra torso circle, 49 a big circle of its own.
    ActorTemplateFirstBoss = 47,
    ActorTemplateBigBoss = 49,
    ActorTemplateLast = 51,
};

// Body variant handed to the humanoid with its template.
enum ActorSubTypes : int {
    ActorSubTypeNone = 0,
};
