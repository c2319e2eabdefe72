#pragma once

// Created once during start-up; holds nothing and nothing reads it.
class PlatformDetails {
public:
    static PlatformDetails &instance()
    {
        static PlatformDetails _singleton;
        return _singleton;
    }

private:
    PlatformDetails() = default;
};
