/*
 * Types out a text by elapsed game time. Initialize picks the characters to type and the total
 * duration, StartDisp notes the start time, and each Update types up to the character due and
 * returns the string to show. Once the animation flag is off, Update returns the last string
 * unchanged.
 */
#include "ui/SequencialDispString.h"

#include <algorithm>

#include "Text/Utf8.h"
#include "Time/Time.h"

SequencialDispString::SequencialDispString(const std::string& txt, bool supportRichText, float dispInterval) {
    Initialize(txt, supportRichText, dispInterval);
}

void SequencialDispString::Initialize(const std::string& txt, bool supportRichText, float dispInterval) {
    originalText = txt;
    _textForRender.clear();
    if (supportRichText) {
        pureText = Engine::Utf8::Decode(txt);
        richTextTags.clear();
    } else {
        buildPureStringFromOriginal();
    }
    // Has to follow the filling of pureText, since the duration is its length times the interval.
    SetDispInterval(dispInterval);
}

void SequencialDispString::buildPureStringFromOriginal() {
    pureText = SplitRichTextTags(originalText, richTextTags);
}

void SequencialDispString::StartDisp() {
    _textForRender.clear();
    timeLineStart = Engine::Time::GetTime();
    _isSerifAnimation = true;
    // Empty text or a zero interval gives no duration, so the whole text shows at once and Update
    // never divides by zero.
    if (timeUntilDisplay <= 0.0f) {
        _isSerifAnimation = false;
        _textForRender = originalText;
    }
}

const std::string& SequencialDispString::Update() {
    if (!_isSerifAnimation) return _textForRender;
    const int length = static_cast<int>(pureText.size());
    const double progress = std::clamp(
        (Engine::Time::GetTime() - timeLineStart) / static_cast<double>(timeUntilDisplay), 0.0, 1.0);
    // Rounds down: 10 characters at 0.04 s last 0.4 s, so after 0.1 s progress is 0.25 and 2 are
    // due.
    const int target = static_cast<int>(length * progress);
    std::string trailing;
    bool typed = false;
    while (dispPureTxtCount < target) {
        const int k = dispPureTxtCount;
        std::string closing;
        std::string opening;
        const bool last = k + 1 == target;
        if (last) trailing.clear();
        for (const auto& tag : richTextTags) {
            // Prepending closes later tags first, which nests properly while richTextTags is in
            // opening order.
            if (tag.endTagPos == k) closing = tag.endTag + closing;
            if (tag.startTagPos == k) opening += tag.startTag;
            // Tags still open after the last typed character are closed only in the shown string;
            // nowDispSerif stays open for more typing.
            if (last && tag.startTagPos <= k && tag.endTagPos > k) trailing = tag.endTag + trailing;
        }
        nowDispSerif += closing;
        nowDispSerif += opening;
        nowDispSerif += Engine::Utf8::Encode(pureText.substr(static_cast<std::size_t>(k), 1));
        ++dispPureTxtCount;
        typed = true;
    }
    if (typed) _textForRender = nowDispSerif + trailing;
    if (target >= length) _isSerifAnimation = false;
    return _textForRender;
}

void SequencialDispString::ForceDispALL() {
    _isSerifAnimation = false;
    _textForRender = originalText;
}

void SequencialDispString::SetDispInterval(float dispInterval) {
    interval = dispInterval;
    timeUntilDisplay = static_cast<float>(pureText.size()) * dispInterval;
}
