// The words of one line of a script, taken from left to right.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "platform/error.h"
#include "platform/geometry.h"

namespace zelkor {

// A word that is missing, left over or of the wrong kind.
class BadArguments : public Error {
public:
    using Error::Error;
};

class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool isEmpty() const { return rest_.empty(); }
    void expectEnd() const;

    std::string word();
    // Takes the next word only if it is this one, and answers whether it was.
    bool take(std::string_view expected);
    // All that is left, spaces included. Double quotes around it are dropped.
    std::string rest();
    double number(double low, double high);
    int wholeNumber(int low, int high);
    double duration();
    Vec2 point();

    template <class T>
    T choice(std::initializer_list<std::pair<std::string_view, T>> choices) {
        const std::string given = word();
        for (const auto& [name, value] : choices) {
            if (name == given) return value;
        }
        throw BadArguments("unknown word \"" + given + '"');
    }

private:
    std::string_view rest_;
};

}  // namespace zelkor
