#pragma once

#include <QString>

// One UI language, by its code ("en_US", "nl").
class LanguageModel {
public:
    QString code;
};
