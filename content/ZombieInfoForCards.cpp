/*
 * Builds the card of one zombie id by joining a constant row, which holds quote, world, juiciness
 * and share code, with texts from TextManager and sprite names made from the row's position. The
 * factory allocates the node and runs initWithZombieId, which sets up the base node before it
 * fills in the card. The position also chooses between the naming schemes for ordinary zombies and
 * bosses, so the order of the rows is itself data.
 */
#include "content/ZombieInfoForCards.h"

#include "app/Allocators.h"
#include "app/TextManager.h"

namespace {

// A row carries no id; its place alone says whose card it is. Inserting or moving a row would
// shift the cards after it to other zombies.
struct CardRow {
    const char* quote;
    int world; // 0 swamp, 1 beach, 2 snow, 3 city, 4 lagoon
    int juiciness;
    const char* shareCode;
};

// Zombies 101 to 130; the first row is also the card of every id without one.
const CardRow kCards[] = {
    {"got brain?", 0, 2, "yhfr"},
    {"I like turtles.", 0, 3, "jhsi"},
    {"Squeal like a brain!", 0, 4, "lods"},
    {"Squeeze me if you can!", 0, 2, "tgaw"},
    {"You are what I eat.", 0, 5, "kmjh"},
    {"And what's Fonzie like?", 1, 3, "oksk"},
    {"Charlie? No, surfing isn't his thing.", 1, 2, "mysu"},
    {"What is red, tubular and flying towards your face?", 1, 2, "nhsq"},
    {"Shrimpin' ain't easy.", 1, 1, "ikas"},
    {"African or European coconut?", 1, 4, "mcuj"},
    {"Bite me.", 2, 2, "imbf"},
    {"I think I have a confectious disease.", 2, 3, "tdsh"},
    {"It's always time for tea.", 2, 2, "ojxg"},
    {"Do you haf a thweet toof?!", 2, 1, "sjhd"},
    {"Let's fire up the grill!", 2, 4, "plsi"},
    {"Supercalifragilisticexpialidocious!", 3, 2, "rnvs"},
    {"*Flap*Flap*Flap*", 3, 3, "plwe"},
    {"I'm the superbeast.", 3, 2, "ajri"},
    {"Trust me, this is perfectly safe.", 3, 1, "vmrd"},
    {"Get to the choppah!", 3, 4, "olps"},
    {"There are no fingerprints deep under water.", 4, 2, "kmap"},
    {"Underwater and undead. What a time to be not alive.", 4, 3, "qlmo"},
    {"Why ARR! the jelly gone?", 4, 2, "imxc"},
    {"I'm tired of being the butt of your jokes.", 4, 1, "allr"},
    {"Black Lagoon? Never heard of it...", 4, 4, "rmmd"},
    {"We don't want your kind around here!", 0, 5, "xisa"},
    {"I've been looking for freedom", 1, 5, "wklo"},
    {"You know what they say about zombies with big feet?", 2, 5, "mcxu"},
    {"As you stink, so shall you become...", 3, 5, "ajqs"},
    {"I keep the crabs downstairs", 4, 5, "uacq"},
};

// Indexed by CardRow::world, as are the name keys below, so both lists must keep the same five
// worlds in the same order.
const engine::Color3B kWorldColors[] = {
    {194, 247, 255}, {255, 246, 224}, {190, 210, 255}, {240, 180, 200}, {205, 190, 255}};

const char* const kWorldNameKeys[] = {"TEXT_WORLD_MAP_LEVEL_THEME_SWAMP", "TEXT_WORLD_MAP_LEVEL_THEME_BEACH",
                                      "TEXT_WORLD_MAP_LEVEL_THEME_SNOW", "TEXT_WORLD_MAP_LEVEL_THEME_CITY",
                                      "TEXT_WORLD_MAP_LEVEL_THEME_LAGOON"};

} // namespace

ZombieInfoForCards::~ZombieInfoForCards() = default;

std::shared_ptr<ZombieInfoForCards> ZombieInfoForCards::infoWithZombieId(ZombieIds id) {
    auto info = gn_vantic_allocator<ZombieInfoForCards>::alloc();
    // A failed initialisation becomes an empty pointer, which callers have to test for.
    if (!info->initWithZombieId(id)) return {};
    return info;
}

bool ZombieInfoForCards::init() {
    return GNBase<engine::Node>::init();
}

bool ZombieInfoForCards::initWithZombieId(ZombieIds id) {
    // Comes first so that after a failure the card fields still have their defaults, with zombieId
    // at ZombieIdNone.
    if (!init()) return false;
    // Stays as given even without a card of its own: 131 is kept here while the remaining fields
    // describe zombie 101.
    zombieId = id;
    auto text = TextManager::sharedManager();
    // Texts are looked up once and stored as strings, so a card already built does not follow a
    // later change of language.
    std::string worldNames[5];
    for (int i = 0; i < 5; ++i)
        worldNames[i] = text->localizedStringForKey(kWorldNameKeys[i]);

    juiciness = 3;
    const int row = (id >= 101 && id <= 130) ? id - 101 : 0;
    const CardRow& card = kCards[row];
    // Rows 0 to 24 are the ordinary zombies, numbered from 1 in sprites and text keys. Id 107 is
    // row 6 and gets zombie_graphics_7.png.
    if (row < 25) {
        const std::string n = std::to_string(row + 1);
        cardSpriteName = "zombie_graphics_" + n + ".png";
        titleSpriteName = "zombie_title_" + n + ".png";
        zombieName = text->localizedStringForKey("TEXT_ZOMBIE_NAME_" + n);
        tasteText = text->localizedStringForKey("TEXT_ZOMBIE_CARD_ZOMBIE_TASTE_" + n);
    } else {
        // Boss numbers start again at 1: id 126 is row 25 and gives zombie_graphics_boss_1.png, id
        // 130 is row 29 and gives 5.
        const std::string k = std::to_string(row - 24);
        cardSpriteName = "zombie_graphics_boss_" + k + ".png";
        titleSpriteName = "zombie_title_boss_" + k + ".png";
        zombieName = text->localizedStringForKey("TEXT_ZOMBIE_NAME_BOSS_" + k);
        tasteText = text->localizedStringForKey("TEXT_ZOMBIE_CARD_ZOMBIE_BOSS_TASTE_" + k);
    }
    quote = card.quote;
    worldName = worldNames[card.world];
    worldColor = kWorldColors[card.world];
    juiciness = card.juiciness;
    shareCode = card.shareCode;
    return true;
}
