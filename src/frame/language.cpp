/*
 * Looks up the interface's English wording in a table fixed at compile time. A lookup compares
 * whole keys from the top and hands out a view of the stored text, or nothing when the key is
 * absent. The texts are literals, so a view stays valid for the whole run and callers need not
 * copy it.
 */
#include "frame/language.h"

#include <algorithm>

namespace zelkor {

namespace {

struct Entry {
    std::string_view key;
    std::string_view text;
};

// Keys are case-sensitive and matched in full, so SHIELD and SHIELDS are separate entries. The
// callers' suffixes must match exactly too: PUSH leads to PUSHDESCRIPTION and PUSHUPGRADEDESC. The
// entries with an UPGRADEDESC are the active abilities; SHIELD, ENERGY and EAGLE hold a whole
// sentence under the bare key and have no DESCRIPTION. A description opens with its kind on a line
// of its own, then a line break and the effect. Figures such as "20% per level" are plain words
// here, so a change to a power's strength needs its text edited as well.
constexpr Entry ENGLISH[] = {
    {"zelkor", "Zelkor"},
    {"loading", "Loading"},
    {"highscore", "highscore"},
    {"sound", "sound"},
    {"music", "music"},
    {"fixedJoystick", "fixed joystick"},
    {"on", "on"},
    {"off", "off"},
    {"resetPlayer", "reset player"},
    {"credits", "credits"},
    {"power", "power"},
    {"notEnoughPower", "Not enough power"},
    {"SHIELD", "Start with a shield"},
    {"ENERGY", "Ability cooldowns reduced by 20%"},
    {"EAGLE", "Saves you from falling off the pillar"},
    {"PUSH", "PUSH"},
    {"PUSHDESCRIPTION", "ACTIVE ABILITY\npush enemies and projectiles away from you"},
    {"PUSHUPGRADEDESC", "increase push by 20% per level"},
    {"FREEZE", "FREEZE"},
    {"FREEZEDESCRIPTION", "ACTIVE ABILITY\nfreeze enemies in front of you"},
    {"FREEZEUPGRADEDESC", "increase freeze duration 15% per level"},
    {"INFERNO", "INFERNO"},
    {"INFERNODESCRIPTION", "ACTIVE ABILITY\nsets enemies on fire doing 1 damage and making some flee"},
    {"INFERNOUPGRADEDESC", "increases inferno size by 20%"},
    {"BUBBLE", "BUBBLE"},
    {"BUBBLEDESCRIPTION", "ACTIVE ABILITY\nprotective bubble shields you from attacks"},
    {"BUBBLEUPGRADEDESC", "increase bubble duration 25% per level"},
    {"WHIRLWIND", "WHIRLWIND"},
    {"WHIRLWINDDESCRIPTION", "ACTIVE ABILITY\nattack everything around you"},
    {"WHIRLWINDUPGRADEDESC", "increase whirlwind duration 20% per level"},
    {"DART", "DART"},
    {"DARTDESCRIPTION", "ACTIVE ABILITY\nthrow your sword at a target doing 2 damage, breaks shields"},
    {"DARTUPGRADEDESC", "reduces dart cooldown 1.5 seconds per level"},
    {"LASTSTAND", "LAST STAND"},
    {"LASTSTANDDESCRIPTION", "PASSIVE ABILITY\ndo 1 extra damage when you have one heart remaining"},
    {"MIGHT", "MIGHT"},
    {"MIGHTDESCRIPTION", "PASSIVE ABILITY\nwhen at full health you hit enemies with more force and cause more stun"},
    {"MAGNET", "MAGNET"},
    {"MAGNETDESCRIPTION", "PASSIVE ABILITY\npull loot closer towards you"},
    {"REFLEKTOR", "REFLEKTOR"},
    {"REFLEKTORDESCRIPTION", "PASSIVE ABILITY\nshield damages slimes and reflects arrows back at enemies"},
    {"BACKSTAB", "BACKSTAB"},
    {"BACKSTABDESCRIPTION", "PASSIVE ABILITY\ndo 1 extra damage when attacking a target from behind"},
    {"CRIPPLE", "CRIPPLE"},
    {"CRIPPLEDESCRIPTION",
     "PASSIVE ABILITY\nattacks on soldiers, berserkers and archers slow them down by 50% for 20 seconds"},
    {"BLOODLUST", "BLOODLUST"},
    {"BLOODLUSTDESCRIPTION", "PASSIVE ABILITY\npicking up hearts makes you move and attack faster for 2.5 seconds"},
    {"REGEN", "REGEN"},
    {"REGENDESCRIPTION",
     "PASSIVE ABILITY\nregenerates one heart after being hit if you do not get hit again in 8 seconds"},
    {"HEARTS", "HEARTS"},
    {"HEARTSDESCRIPTION", "STAT\nadds more hearts\nup to a maximum of 10"},
    {"SHIELDS", "SHIELDS"},
    {"SHIELDSDESCRIPTION", "STAT\nadds more shields\nup to a maximum of 8"},
    {"ATTACK", "ATTACK"},
    {"ATTACKDESCRIPTION", "STAT\ndo extra attack damage up to a maximum total of 3"},
    {"MOVEMENT", "MOVEMENT"},
    {"MOVEMENTDESCRIPTION", "STAT\nincreases movement speed by 10% per level up to a maximum of 20%"},
};

}  // namespace

std::optional<std::string_view> language(std::string_view key) {
    // Order matters only if a key is repeated: the first entry wins.
    const auto entry = std::ranges::find(ENGLISH, key, &Entry::key);
    // An absent key is an ordinary answer, not an error: LASTSTANDUPGRADEDESC gives nullopt, and
    // the caller decides what to show. The end of the table must not be read, so this test comes
    // before the text is taken.
    if (entry == std::end(ENGLISH)) return std::nullopt;
    return entry->text;
}

}  // namespace zelkor
