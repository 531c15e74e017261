#pragma once

#include <unistd.h>

#include <utility>

// An open file of the operating system; false when the opening failed.
class Descriptor
{
public:
    explicit Descriptor(int number) : m_Number(number) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { Close(); }

    explicit operator bool() const { return m_Number >= 0; }
    int Get() const { return m_Number; }
    bool Close() { return m_Number >= 0 && close(std::exchange(m_Number, -1)) == 0; }

private:
    int m_Number;
};
