#!/usr/bin/env python3
"""Writes assets/data/levels.json, the economy's box rewards and the shop's prices from the difficulty
curve that docs/CATALOGUE.md describes. The output is deterministic: run it again after changing a
table below (a new tie, outfit, customer or dye) and commit the data it writes; the content check in
tests/level/CatalogueCurveTest.cpp holds the written data to the same rules.

    python3 scripts/make-levels.py
"""
import itertools
import json
import os
import random

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "assets", "data")

DAY_SIZES = [2] + [5] * 24  # 122 levels over 25 days; the first day is the tutorial's two

# Ties from the easiest to the hardest: rank, the bands its fold program ties, and the day it first
# appears (the first two are the player's from the start; each later one is the reward of its day's
# first level). New ties go on the end with the next rank.
TIES = [
    ("tie_spiral", 1, 3, 1),
    ("tie_crumple", 2, 2, 1),
    ("tie_stripes", 3, 4, 3),
    ("tie_bullseye", 4, 4, 6),
    ("tie_chevron", 5, 4, 9),
    ("tie_heart", 6, 3, 11),
    ("tie_sunburst", 7, 5, 14),
    ("tie_itajime", 8, 3, 17),
]
# Outfits and the day each first appears (the reward of that day's first level).
OUTFITS = [("outfit_tee", 1), ("outfit_tank", 2), ("outfit_longsleeve", 4), ("outfit_crop", 7),
           ("outfit_hoodie", 10), ("outfit_dress", 13)]
# Regular customers and the day each first comes in.
GIRLS = [("girl_mina", 1), ("girl_rosa", 1), ("girl_tess", 1), ("girl_lena", 1), ("girl_noor", 2),
         ("girl_aiko", 3), ("girl_priya", 4), ("girl_grace", 5), ("girl_sofia", 6), ("girl_ingrid", 7),
         ("girl_amara", 8), ("girl_mei", 9)]
VIPS = [("vip_celeste", 2), ("vip_margot", 2), ("vip_odette", 6), ("vip_zuri", 9), ("vip_lucia", 12),
        ("vip_kiri", 15)]
START_DYES = ["red", "yellow", "blue"]
# Dyes in the order they are earned, one or two a day.
DYES = ["pink", "orange", "green", "purple", "teal", "lime", "magenta", "navy", "gold", "lavender", "mint",
        "peach", "babyblue", "terracotta", "ochre", "olive", "chocolate", "neonpink", "neongreen",
        "neonorange", "black"]
# The tool boxes in the order they are earned, and the days that hold one.
BOXES = ["bottle_tall", "band_lime", "aquarium_wood", "bottle_star", "band_black", "aquarium_marble",
         "bottle_flask", "band_sky", "aquarium_copper", "bottle_dropper", "band_sun", "aquarium_enamel",
         "bottle_jumbo", "band_grape", "aquarium_cedar", "bottle_hourglass", "band_coral", "aquarium_jade",
         "aquarium_rose"]
BOX_DAYS = [1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 15, 16, 17, 19, 20, 22, 24]
MAX_COLOURS = 4

# The shop: categories, the first level's price, and each level dearer by 60 %.
SHOP = [("ShopCategoryShelves", "shelves", 30), ("ShopCategoryLamps", "lamps", 60),
        ("ShopCategoryPlants", "plants", 90), ("ShopCategoryWallpaper", "wallpaper", 120),
        ("ShopCategoryRugs", "rugs", 150), ("ShopCategorySigns", "signs", 180)]
SHOP_LEVELS = 8
SHOP_GROWTH = 1.6


def colour_goal(day):
    """The mean number of colours a day's customers ask for: two on the first days, four at the end."""
    return min(MAX_COLOURS, 2.0 + 2.0 * ((day - 1) / 22.0) ** 1.15)


def tie_goal(day, ranks):
    """The mean tie rank a day aims at: rising from the easiest tie towards the hardest one unlocked,
    never all of one tie."""
    return 1.0 + (max(ranks) - 1) * 0.7 * min(1.0, ((day - 1) / 22.0) ** 0.9)


def main():
    rng = random.Random(24)
    days = len(DAY_SIZES)
    # Progression rewards by day: a new tie or outfit opens its day; dyes fill in, at least one a day
    # on days without a tool box.
    rewards = {d: [] for d in range(1, days + 1)}
    for tie, _, _, day in TIES[2:]:
        rewards[day].append(tie)
    for outfit, day in OUTFITS[1:]:
        rewards[day].append(outfit)
    # Dyes: one on the first day and two on the second, one on every day that brings nothing else, the
    # rest on the days with the fewest rewards, earliest first; handed out in their order, day by day.
    share = {d: 0 for d in range(1, days + 1)}
    share[1], share[2] = 1, 2
    for d in range(1, days + 1):
        if not rewards[d] and d not in BOX_DAYS and share[d] == 0:
            share[d] = 1
    while sum(share.values()) < len(DYES):
        d = min(range(2, days + 1), key=lambda d: (len(rewards[d]) + share[d], d))
        share[d] += 1
    dyes = list(DYES)
    for d in range(1, days + 1):
        for _ in range(share[d]):
            rewards[d].append("dye_" + dyes.pop(0))

    owned_dyes = list(START_DYES)
    owned_ties = [TIES[0][0], TIES[1][0]]
    owned_outfits = [OUTFITS[0][0]]
    rank = {t[0]: t[1] for t in TIES}
    bands = {t[0]: t[2] for t in TIES}
    last_use = {}
    out_days = []
    prev = {"rank": 0.0, "bands": 0.0, "max": 0, "colours": 0.0, "maxc": 0}
    level_no = 0
    prev_girl = prev_model = prev_colours = None
    boxes = list(BOXES)
    prev_vip = None
    for d in range(1, days + 1):
        n = DAY_SIZES[d - 1]
        day_rewards = list(rewards[d])
        # Which level of the day carries which reward: new ties and outfits first, so the day plays them.
        reward_at = [None] * n
        firsts = [r for r in day_rewards if not r.startswith("dye_")]
        rest = [r for r in day_rewards if r.startswith("dye_")]
        # The tutorial's first level ends without a reward screen.
        for slot, r in enumerate(firsts + rest, start=1 if d == 1 else 0):
            reward_at[slot] = r
        # The ties of the day: of all mixes of the unlocked ties (and the one this day brings), the one
        # nearest the day's goal that keeps every measure at least where the day before left it.
        new_tie = next((r for r in firsts if r.startswith("tie_")), None)
        new_outfit = next((r for r in firsts if r.startswith("outfit_")), None)
        unlocked_at_end = owned_ties + ([new_tie] if new_tie else [])
        goal = tie_goal(d, [rank[t] for t in unlocked_at_end])
        best = None
        for mix in itertools.combinations_with_replacement(unlocked_at_end, n):
            if new_tie and mix.count(new_tie) < min(2, n - 1):
                continue
            if new_tie and mix.count(new_tie) > n - 1:
                continue
            mean_rank = sum(rank[t] for t in mix) / n
            most_bands = max(bands[t] for t in mix)
            top = max(rank[t] for t in mix)
            if mean_rank < prev["rank"] - 1e-9 or most_bands < prev["bands"] or top < prev["max"]:
                continue
            if len(unlocked_at_end) > 1 and len(set(mix)) < 2:
                continue
            score = abs(mean_rank - goal) + 0.01 * len(set(mix)) * -1
            if best is None or score < best[0]:
                best = (score, mix)
        assert best, "no tie mix keeps the curve on day %d" % d
        mix = list(best[1])
        # The colour counts of the day: the goal's total, spread, never below the day before.
        total = max(round(colour_goal(d) * n), int(prev["colours"] * n + 0.999))
        counts = [total // n] * n
        for i in range(total - sum(counts)):
            counts[n - 1 - i] += 1
        counts = [min(MAX_COLOURS, c) for c in counts]
        while max(counts) < prev["maxc"]:
            counts[-1] += 1
        # Lay the levels out.
        levels = []
        box_index = None
        if d in BOX_DAYS:
            box_index = 2 if n > 2 else n - 1
        vip_index = [] if d == 1 else [1] if d % 2 else [1, 3]
        for i in range(n):
            level_no += 1
            # Ties: a new tie waits for the level after its reward.
            choices = list(dict.fromkeys(mix))
            if new_tie and new_tie not in owned_ties:
                choices = [t for t in choices if t != new_tie] or choices
            outfits = list(owned_outfits)
            # The newest outfit and tie are played as soon as they are owned.
            pick_tie = None
            pick_outfit = None
            candidates = []
            for t in choices:
                for o in outfits:
                    model = "shirt_%s_%s" % (o[7:], t[4:])
                    if model == prev_model:
                        continue
                    fresh = (t == new_tie and t in owned_ties) * 10 + (o == new_outfit and o in owned_outfits) * 10
                    candidates.append((-fresh, last_use.get(t, -1) + last_use.get(o, -1), rng.random(), t, o))
            candidates.sort()
            _, _, _, pick_tie, pick_outfit = candidates[0]
            if pick_tie in mix:
                mix.remove(pick_tie)
            else:
                mix.remove(next(t for t in mix if t != new_tie or new_tie in owned_ties))
            model = "shirt_%s_%s" % (pick_outfit[7:], pick_tie[4:])
            last_use[pick_tie] = level_no
            last_use[pick_outfit] = level_no
            # The customer: the one who came least recently, never the one before.
            girls = [g for g, day in GIRLS if day <= d and g != prev_girl]
            girl = min(girls, key=lambda g: (last_use.get(g, -1), [x for x, _ in GIRLS].index(g)))
            last_use[girl] = level_no
            # Colours: the newest dyes first, never the same request twice in a row.
            count = min(counts[i], len(owned_dyes))
            palette = list(reversed(owned_dyes))  # newest first
            for _ in range(50):
                pick = rng.sample(palette[: count + 3], count)
                if rng.random() < 0.4 and palette[0] not in pick:
                    pick[-1] = palette[0]
                if sorted(pick) != prev_colours:
                    break
            prev_colours = sorted(pick)
            reward = reward_at[i]
            vip = None
            if i in vip_index:
                vips = [v for v, day in VIPS if day <= d and v != prev_vip] or [VIPS[0][0]]
                # The one who came least recently (a new one at once).
                vip = min(vips, key=lambda v: (last_use.get(v, -1), [x for x, _ in VIPS].index(v)))
                last_use[vip] = level_no
                prev_vip = vip
            box = box_index == i
            levels.append({
                "name": "Level %03d" % level_no,
                "model": model,
                "girl": girl,
                "reward": reward,
                "vipClientAfterLevel": vip is not None,
                "vipGirl": vip,
                "toolBoxAfterLevel": box,
                "requiredColors": ["paint_" + c for c in pick],
            })
            prev_girl, prev_model = girl, model
            if reward and reward.startswith("dye_"):
                owned_dyes.append(reward[4:])
            if reward and reward.startswith("tie_"):
                owned_ties.append(reward)
            if reward and reward.startswith("outfit_"):
                owned_outfits.append(reward)
        played = [l["model"] for l in levels]
        ties_played = ["tie_" + m.split("_")[2] for m in played]
        prev = {
            "rank": sum(rank[t] for t in ties_played) / n,
            "bands": max(bands[t] for t in ties_played),
            "max": max(rank[t] for t in ties_played),
            "colours": sum(len(l["requiredColors"]) for l in levels) / n,
            "maxc": max(len(l["requiredColors"]) for l in levels),
        }
        out_days.append({"dontShowDayUI": False, "levels": levels})

    with open(os.path.join(DATA, "levels.json"), "w") as f:
        json.dump({"days": out_days}, f, indent=2)
        f.write("\n")
    economy_path = os.path.join(DATA, "economy.json")
    economy = json.load(open(economy_path))
    economy["boxRewards"] = BOXES
    with open(economy_path, "w") as f:
        json.dump(economy, f, indent=2)
        f.write("\n")
    categories = []
    for cid, key, first in SHOP:
        levels = []
        for k in range(SHOP_LEVELS):
            levels.append({"id": "shop_%s_%d" % (key, k + 1), "cost": int(round(first * SHOP_GROWTH ** k / 10.0)) * 10})
        categories.append({"id": cid, "analyticsCategory": key, "name": "shop_" + key, "levels": levels})
    with open(os.path.join(DATA, "shop.json"), "w") as f:
        json.dump({"categories": categories}, f, indent=2)
        f.write("\n")
    print("%d levels over %d days" % (level_no, days))


if __name__ == "__main__":
    main()
