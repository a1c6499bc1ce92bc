#pragma once

// Model units register their chip definition, panel factory and option set from static
// objects. The registries' indices carry meaning (0 the sample model and every fallback,
// 1 the default model), so the order must not depend on the order in which the linker
// happens to place the units: each registering object is constructed at its model's rank.
// Ranks: 0 sample "Unknown", 1 ZentA, 2 ZentB, 3 ZentC, 4 ZentD; anything unranked
// (test units) registers after all of them.
#define HALVORN_MODEL_RANK(rank) __attribute__((init_priority(1000 + (rank))))
