/*
 * Holds the names under which the machines are saved, in machine id order.
 */
#include "state/MachineSaveKeys.h"

// Entry 0 belongs to id 1. Moving or renaming an entry would cut a machine off from its saved
// group, or give it another's.
const char* const kMachineSaveKeys[38] = {
    "j_letayqnutbb", "x_jmbuenmbjjv", "x_bndeyfujdks", "x_jfwuaakfmbu", "x_ikfmdyrhaqw", "x_vjfhrugkefidf",
    "x_olkfukdjsyc", "x_tjdmcjsueks", "x_gksdvjrlfjs", "x_kfjjdiemcjs", "x_jfiekksjdye", "x_gjdngmdksie",
    "x_fokfjsjhekd", "x_ikjfnwkdjjs", "x_jgkdmmsjdue", "x_kgmdjgurksj", "x_polksujfhss", "x_vdjgmdhsyed",
    "x_juhsmgpslte", "x_ujmdjaaikde", "x_kkdjgitkdhs", "x_nchdnapldjr", "x_aujssogkrsu", "x_fmfkrusjdks",
    "x_ihksdmbjdhg", "x_ldkfiirsjfk", "x_vlffjeubksd", "x_bndkirjskfv", "x_dkaoorubkds", "x_nvskkgssria",
    "x_oeksjuuvdka", "x_lmanmdveiad", "x_ordkkqesdat", "x_mdkssjdertk", "x_llakdmreois", "x_paldmreejfk",
    "x_zmrrogkyjsd", "x_kasdmmaserq",
};
