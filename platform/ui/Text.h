#pragma once
// A text label: UTF-8 text with size, style, alignment and colour. The renderer lays out and draws
// the glyphs; the label keeps the text and splits rich-text tags (<color=#RRGGBB[AA]>, <color=name>,
// <b>, <i>, <size=N>) into styled runs for it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/Graphic.h"

namespace platform {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic {
public:
    Text();

    std::string text;
    std::string font;  // empty: the default font
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
    float lineSpacing = 1;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    void SetText(std::string value) { text = std::move(value); }

    struct Run {
        std::string text;
        Color color;
        int fontSize = 14;
        bool bold = false;
        bool italic = false;
        bool operator==(const Run&) const = default;
    };
    // The text as styled runs, in order (one run when rich text is off or there are no tags).
    std::vector<Run> GetRuns() const;
    // Splits `text` at the tags it understands; unknown tags, malformed values and closing tags
    // without a matching opening stay as plain text; an unclosed tag lasts to the end.
    static std::vector<Run> ParseRichText(std::string_view text, Color baseColor, int baseSize, FontStyle style);
    // The text with the understood tags removed.
    std::string GetPlainText() const;

protected:
    // Glyph geometry comes from the renderer's font; the label itself adds no vertices.
    void OnPopulateMesh(VertexHelper& vh) const override;
};

}  // namespace platform
