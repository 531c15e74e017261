/*
 * Records where its object has been as a list of ageing points and draws them as a ribbon turned
 * towards the camera. LateUpdate ages the points, drops the old ones and adds the newest;
 * AppendTriangles joins them. Disabling clears the list, so that no ribbon spans the gap to where
 * the object is enabled again.
 */
#include "engine/particles/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

TrailRenderer::TrailRenderer() : Renderer(nullptr, std::make_shared<Material>(Shaders::Translucent()))
{
    m_Points.reserve(64);
}

void TrailRenderer::OnDisable()
{
    Renderer::OnDisable();
    Clear();
}

void TrailRenderer::LateUpdate()
{
    for (Point& point : m_Points)
        point.age += Time::DeltaTime();
    // AppendTriangles takes the square root of the youth, which would be negative for a point
    // older than the lifetime.
    std::erase_if(m_Points, [&](const Point& point) { return point.age > m_Lifetime; });

    const Vec3 position = Object().Position();
    // The last point's age stands for the time of the step: with m_MinSpeed 5 and an age of 0.02,
    // a step under 0.1 leaves an invisible point.
    if (m_Points.empty())
        m_Points.push_back({position, 0, 0});
    else if (const float step = distance(position, m_Points.back().position); step > 0.01f)
        m_Points.push_back({position, 0, step >= m_MinSpeed * m_Points.back().age ? 1.0f : 0.0f});
    else
        m_Points.back() = {position, 0, 0};
}

// Three vertices across, so that the edges are soft.
void TrailRenderer::AppendTriangles(Mesh& batch, const Camera& camera) const
{
    if (m_Points.size() < 2 || std::ranges::max(m_Points, {}, &Point::strength).strength == 0)
        return;
    const Vec3 forward = camera.Object().WorldMatrix()[2];
    for (std::size_t i = 0; i < m_Points.size(); ++i)
    {
        const Point& point = m_Points[i];
        const Vec3 heading = m_Points[std::min(i + 1, m_Points.size() - 1)].position - m_Points[i ? i - 1 : 0].position;
        const Vec3 across = cross(forward, heading);
        const float youth = 1 - point.age / m_Lifetime;
        const Vec3 half = across * (m_Width / 2 * std::sqrt(youth) / std::max(length(across), 1e-5f));
        const float alpha = m_Colour.a * youth * point.strength;

        const auto first = std::uint32_t(batch.m_Vertices.size());
        for (const float side : {-1.0f, 0.0f, 1.0f})
            batch.m_Vertices.push_back({.position = point.position + half * side,
                                        .colour = m_Colour.WithAlpha(side == 0 ? alpha : alpha * 0.25f)});
        // Joins this row of three vertices to the row before: from an empty batch, the second
        // point gives v = 3 and the triangles 0, 1, 4 and 0, 4, 3.
        for (std::uint32_t v = first; i > 0 && v < first + 2; ++v)
            batch.m_Indices.insert(batch.m_Indices.end(), {v - 3, v - 2, v + 1, v - 3, v + 1, v});
    }
}
