#pragma once
#include <string>

// The step buttons shared by the count dialogs (the attempt purchase, the quiz's): "imgSmall"
// down to 1, "imgAdd" up to `most`, "imgMax" to `most`.
class BuyTimeCount {
public:
    // False for any other button name, the count left as it was.
    static bool Step(const std::string& button, int& count, int most);
};
