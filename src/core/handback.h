#pragma once
// Which windows of the measurement come back when the evaluation window closes.
namespace motra::core {

struct HandBack {
    bool anything = false;  // false before any film was loaded: nothing is shown
    bool videoWindow = false;
    bool resultWindow = false;
    bool manualPanel = false;  // with its frame number brought up to date
};

// filmLoaded: a film has been loaded since the start; tableFromFile: a data table was
// opened from the main window's menu since the start or the last manual analysis;
// automatic: the automatic analysis was chosen for the film loaded last;
// resultShown: the result window has been shown since the last film load.
HandBack WindowsAfterEvaluation(bool filmLoaded, bool tableFromFile, bool automatic, bool resultShown);

}  // namespace motra::core
