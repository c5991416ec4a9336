"""Records of the two level files: cell names, positions in the Spanish number format, JSON writing."""

import json
from decimal import ROUND_HALF_EVEN, Decimal

from sky import COL_DEF, ROW_DEF

# CellType
CELL_BLOCK = 0
CELL_RECT = 1
CELL_RECT90 = 2
CELL_STAR = 3
TRIANGLES = [4, 5, 6, 7]  # Triangle0, Triangle90, Triangle180, Triangle270

# TypeDifficulty
EASY, MEDIUM, HARD = 0, 1, 2
# TypeRarity
COMMON, RARE, EPIC, LEGENDARY = 0, 1, 2, 3
# PowerUpType
POWERUP_NONE = 0
POWERUPS = [1, 2, 3, 4]  # SuperBall, RowDestroy, ObstacleDestroy, AddBalls

COLUMN_STEP = Decimal("0.455")  # distance (0.7) x 13 columns / 10 / 2
ROW_STEP = Decimal("0.45")
CENTRE_COLUMN = 6  # column "G" sits on x = 0
ZERO_ROW = 9  # row "9" sits on y = 0: row "1" is at 3,6 and row "15" at -2,7


def cell_name(row, col):
    """row 0 is row name "1" (the top), col 0 is column "A" (the left)."""
    return ROW_DEF[row] + COL_DEF[col]


def split_cell(name):
    """The last character is the column, everything before it the row."""
    return ROW_DEF.index(name[:-1]), COL_DEF.index(name[-1])


def spanish_number(value):
    """A Decimal written the es-ES way: comma decimal separator, at most two decimals (halves to even,
    as the authoring grid rounds), no trailing zeros, no group separators."""
    q = value.quantize(Decimal("0.01"), rounding=ROUND_HALF_EVEN)
    if q == 0:
        return "0"
    text = format(q, "f").rstrip("0").rstrip(".")
    return text.replace(".", ",")


def pos_x(col):
    return spanish_number((col - CENTRE_COLUMN) * COLUMN_STEP)


def pos_y(row):
    return spanish_number((ZERO_ROW - (row + 1)) * ROW_STEP)


def block_record(row, col, cell_type, relations=()):
    return {
        "blockType": cell_type,
        "posCell": cell_name(row, col),
        "posX": pos_x(col),
        "posY": pos_y(row),
        "relationShip": list(relations),
    }


def state_level(constellation, rarity, difficulty, blocks):
    return {
        "typeConstelation": constellation,
        "typeRarity": rarity,
        "typeDifficulty": difficulty,
        "blockData": blocks,
    }


def dump_levels_json(root, list_key, item_writer):
    """Stable, diff-friendly text: one block record per line."""
    out = ["{", '  "%s": [' % list_key]
    items = root[list_key]
    for i, item in enumerate(items):
        out.append(item_writer(item, "    ") + ("," if i + 1 < len(items) else ""))
    out.append("  ]")
    out.append("}")
    return "\n".join(out) + "\n"


def write_state_level(level, indent):
    inner = indent + "  "
    blocks = level["blockData"]
    lines = [indent + "{",
             inner + '"typeConstelation": %d,' % level["typeConstelation"],
             inner + '"typeRarity": %d,' % level["typeRarity"],
             inner + '"typeDifficulty": %d,' % level["typeDifficulty"],
             inner + '"blockData": [']
    for i, b in enumerate(blocks):
        lines.append(inner + "  " + json.dumps(b, ensure_ascii=False, separators=(",", ":")) +
                     ("," if i + 1 < len(blocks) else ""))
    lines.append(inner + "]")
    lines.append(indent + "}")
    return "\n".join(lines)


def write_normal_level(level, indent):
    inner = indent + "  "
    r = level["reward"]
    lines = [indent + "{",
             inner + '"nivel": %d,' % level["nivel"],
             inner + '"reqStarLvl2": %s,' % _float(level["reqStarLvl2"]),
             inner + '"reqStarLvl3": %s,' % _float(level["reqStarLvl3"]),
             inner + '"blockStartLife": %d,' % level["blockStartLife"],
             inner + '"reward": {"count":%d,"adsCount":%d,"type":%d},' % (r["count"], r["adsCount"], r["type"]),
             inner + '"stateLevel":',
             write_state_level(level["stateLevel"], inner) + ",",
             inner + '"showIntroLvl": %s' % ("true" if level["showIntroLvl"] else "false"),
             indent + "}"]
    return "\n".join(lines)


def write_episode(episode, indent):
    inner = indent + "  "
    levels = episode["levelsData"]
    lines = [indent + "{",
             inner + '"numberEpisode": %d,' % episode["numberEpisode"],
             inner + '"typeConstelation": %d,' % episode["typeConstelation"],
             inner + '"levelsData": [']
    for i, lvl in enumerate(levels):
        lines.append(write_normal_level(lvl, inner + "  ") + ("," if i + 1 < len(levels) else ""))
    lines.append(inner + "]")
    lines.append(indent + "}")
    return "\n".join(lines)


def _float(v):
    return repr(float(v))
