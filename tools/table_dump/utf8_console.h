// Lets a Windows console show the UTF-8 text the tool prints, for as long as the object lives (one
// at a time); elsewhere terminals take UTF-8 already and nothing is done.
#pragma once

namespace table_dump {

class Utf8Console {
  public:
    Utf8Console();
    ~Utf8Console();
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;
};

}  // namespace table_dump
