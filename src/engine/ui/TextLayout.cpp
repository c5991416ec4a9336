/*
 * Splits styled runs into words, spaces and line breaks, fills lines greedily, then merges
 * neighbours of equal style back into runs with their x offsets. Each piece remembers the run it
 * came from, so a word can change style halfway without becoming breakable there. Splitting looks
 * only for the ASCII space and line break, which leaves UTF-8 sequences whole.
 */
#include "engine/ui/TextLayout.h"

namespace eng {
namespace {
enum class PieceKind { Word, Space, Newline };

struct Piece {
    PieceKind kind;
    std::string text;
    size_t run;  // index of the style it comes from
};

std::vector<Piece> Split(const std::vector<TextRun>& runs) {
    std::vector<Piece> pieces;
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& t = runs[r].text;
        size_t i = 0;
        while (i < t.size()) {
            // A line break is a piece of its own, so two in a row keep the blank line between
            // them, while neighbouring spaces of one run form a single piece.
            PieceKind kind = t[i] == '\n'  ? PieceKind::Newline
                             : t[i] == ' ' ? PieceKind::Space
                                           : PieceKind::Word;
            size_t j = i + 1;
            if (kind == PieceKind::Space)
                while (j < t.size() && t[j] == ' ') ++j;
            else if (kind == PieceKind::Word)
                while (j < t.size() && t[j] != ' ' && t[j] != '\n') ++j;
            pieces.push_back({kind, t.substr(i, j - i), r});
            i = j;
        }
    }
    return pieces;
}

/// Merges a line's pieces into runs of one style and places them.
TextLine Place(const std::vector<Piece>& line, const std::vector<TextRun>& runs,
               const TextLayout::Measure& measure) {
    TextLine out;
    for (const Piece& p : line) {
        if (!out.runs.empty() && out.runs.back().run.SameStyle(runs[p.run])) {
            out.runs.back().run.text += p.text;
            continue;
        }
        PlacedRun placed;
        placed.run = runs[p.run];
        placed.run.text = p.text;
        out.runs.push_back(std::move(placed));
    }
    // Measured after merging, so a run's width is that of its whole string; Build decides wraps
    // from the sum of the pieces' widths.
    for (PlacedRun& r : out.runs) {
        r.x = out.width;
        r.width = measure(r.run.text, r.run.bold);
        out.width += r.width;
    }
    return out;
}
}  // namespace

std::vector<TextLine> TextLayout::Build(const std::vector<TextRun>& runs, float maxWidth,
                                        const Measure& measure) {
    const std::vector<Piece> pieces = Split(runs);
    std::vector<TextLine> lines;
    std::vector<Piece> line, spaces;
    float lineWidth = 0;
    bool wrapped = false;  // the current line began at a wrap, so its leading spaces go
    auto flush = [&](bool byWrap) {
        lines.push_back(Place(line, runs, measure));
        line.clear();
        // Spaces still waiting here have no word after them on this line, so they are dropped and
        // do not shift centred or right-aligned text.
        spaces.clear();
        lineWidth = 0;
        wrapped = byWrap;
    };
    for (size_t i = 0; i < pieces.size();) {
        const Piece& p = pieces[i];
        if (p.kind == PieceKind::Newline) {
            flush(false);
            ++i;
            continue;
        }
        if (p.kind == PieceKind::Space) {
            spaces.push_back(p);
            ++i;
            continue;
        }
        // A word: the word pieces up to the next space or line break, whatever their styles.
        size_t end = i;
        float wordWidth = 0;
        while (end < pieces.size() && pieces[end].kind == PieceKind::Word) {
            wordWidth += measure(pieces[end].text, runs[pieces[end].run].bold);
            ++end;
        }
        float spaceWidth = 0;
        if (!(line.empty() && wrapped))
            for (const Piece& s : spaces) spaceWidth += measure(s.text, runs[s.run].bold);
        // With a maximum of 100, a line of 60, a space of 10 and a word of 40 make 110, so the
        // word wraps. An empty line never wraps, which lets an overlong word through whole.
        if (maxWidth > 0 && !line.empty() && lineWidth + spaceWidth + wordWidth > maxWidth) {
            flush(true);
            spaceWidth = 0;
        }
        if (!(line.empty() && wrapped)) line.insert(line.end(), spaces.begin(), spaces.end());
        spaces.clear();
        line.insert(line.end(), pieces.begin() + static_cast<long>(i),
                    pieces.begin() + static_cast<long>(end));
        lineWidth += spaceWidth + wordWidth;
        i = end;
    }
    // Text ending in a line break gets a last empty line, and text of spaces alone gets one empty
    // line; empty text gets none.
    if (!line.empty() || !lines.empty() || !spaces.empty()) flush(false);
    return lines;
}

}  // namespace eng
