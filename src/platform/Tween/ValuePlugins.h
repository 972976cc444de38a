#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "Math/Color.h"
#include "Math/Vector.h"
#include "Tween/TweenPlugin.h"

// Internal to the tween library: the plugins behind Tweens::To and the shortcuts.
namespace Platform::Tween::Detail {

template <class T>
struct ValueMath {
    static T Add(T a, T b) { return a + b; }
    static T At(T start, T end, float p, int increments) {
        return start + (end - start) * (p + static_cast<float>(increments));
    }
};

template <>
struct ValueMath<int> {
    static int Add(int a, int b) { return a + b; }
    static int At(int start, int end, float p, int increments) {
        double change = static_cast<double>(end) - start;
        return static_cast<int>(std::lround(start + change * (static_cast<double>(p) + increments)));
    }
};

template <>
struct ValueMath<Engine::Color> {
    static Engine::Color Add(Engine::Color a, Engine::Color b) {
        return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
    }
    static Engine::Color At(Engine::Color s, Engine::Color e, float p, int increments) {
        float f = p + static_cast<float>(increments);
        return {s.r + (e.r - s.r) * f, s.g + (e.g - s.g) * f, s.b + (e.b - s.b) * f, s.a + (e.a - s.a) * f};
    }
};

// Moves a value read and written through two functions.
template <class T>
class ValuePlugin final : public TweenPlugin {
public:
    ValuePlugin(std::function<T()> getter, std::function<void(T)> setter, T end)
        : _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}

    void Startup(bool relative) override {
        _start = _getter ? _getter() : T{};
        if (relative) _end = ValueMath<T>::Add(_start, _end);
    }
    void MakeFrom(bool relative) override {
        T current = _getter ? _getter() : T{};
        _start = relative ? ValueMath<T>::Add(current, _end) : _end;
        _end = current;
        if (_setter) _setter(_start);
    }
    void Apply(float progress, int increments) override {
        if (!_setter) return;
        // The exact end, not start + (end - start) rounded.
        if (progress == 1.0f && increments == 0) {
            _setter(_end);
        } else {
            _setter(ValueMath<T>::At(_start, _end, progress, increments));
        }
    }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _start{};
    T _end{};
};

// Moves only the alpha of a colour; the other channels are read at every write.
class AlphaPlugin final : public TweenPlugin {
public:
    AlphaPlugin(std::function<Engine::Color()> getter, std::function<void(Engine::Color)> setter, float end)
        : _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}

    void Startup(bool relative) override {
        _start = Read().a;
        if (relative) _end += _start;
    }
    void MakeFrom(bool relative) override {
        float current = Read().a;
        _start = relative ? current + _end : _end;
        _end = current;
        Write(_start);
    }
    void Apply(float progress, int increments) override {
        Write(progress == 1.0f && increments == 0 ? _end
                                                  : ValueMath<float>::At(_start, _end, progress, increments));
    }

private:
    Engine::Color Read() const { return _getter ? _getter() : Engine::Color{}; }
    void Write(float alpha) {
        if (!_setter) return;
        Engine::Color c = Read();
        c.a = alpha;
        _setter(c);
    }

    std::function<Engine::Color()> _getter;
    std::function<void(Engine::Color)> _setter;
    float _start = 0.0f;
    float _end = 0.0f;
};

// How many characters a typewriter shows in all of `text` (tags excluded with `richText`).
int VisibleLength(const std::string& text, bool richText);
// The first `visible` characters of `text`; with `richText` tags are kept whole and the ones
// still open are closed at the end.
std::string TypewriterText(const std::string& text, int visible, bool richText);

// Types a text out: the first characters, more as the tween runs.
class TextPlugin final : public TweenPlugin {
public:
    TextPlugin(std::function<void(std::string)> setter, std::string text, bool richText)
        : _setter(std::move(setter)),
          _text(std::move(text)),
          _richText(richText),
          _length(VisibleLength(_text, richText)) {}

    void Startup(bool) override {}
    void MakeFrom(bool) override {}
    void Apply(float progress, int) override {
        if (!_setter) return;
        float p = progress < 0.0f ? 0.0f : (progress > 1.0f ? 1.0f : progress);
        int visible = static_cast<int>(std::floor(p * static_cast<float>(_length) + 1e-4f));
        if (visible == _shown) return;
        _shown = visible;
        _setter(TypewriterText(_text, visible, _richText));
    }

private:
    std::function<void(std::string)> _setter;
    std::string _text;
    bool _richText;
    int _length;
    int _shown = -1;
};

}  // namespace Platform::Tween::Detail
