#pragma once

#include "engine/render/Texture.h"

// A mask is a white picture that keeps only a byte of alpha for each pixel: a quarter of the memory. It is for a
// texture alone: write its bytes directly, and never Get, Set or encode it.
inline Picture MakeMask(Size2 size)
{
    Picture mask;
    mask.m_Size = size;
    mask.m_Pixels.resize(std::size_t(size.x) * std::size_t(size.y));
    return mask;
}

inline bool IsMask(const Picture& picture)
{
    return !picture.m_Pixels.empty() &&
           picture.m_Pixels.size() == std::size_t(picture.m_Size.x) * std::size_t(picture.m_Size.y);
}
