/*
 * Keeps Box2D fixtures in step with a collider's shape, material and place under its body. Attach
 * picks the body, either the rigidbody's or a static one made here, and RebuildShape turns the
 * subclass's pieces into fixtures on it; Detach undoes both. A non-null body_ means attached. The
 * setters store their value either way, so a change made while detached takes effect at the next
 * Attach.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {
namespace {

constexpr float kDegToRad = b2_pi / 180.f;
// Smallest extent a shape keeps when its object is scaled to (nearly) nothing:
// the fixture stays, so the running contacts and the piece count stay too.
constexpr float kMinExtent = b2_linearSlop;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Fills `shape` with a convex outline given in order (either winding).
// Points too close together are merged; an outline with no area becomes a
// tiny box at its centre, so Box2D never sees a degenerate polygon.
void MakePolygon(const Vec2* pts, int n, b2PolygonShape& shape) {
  b2Vec2 v[b2_maxPolygonVertices];
  int m = 0;
  // The same welding Box2D applies, so what passes here passes there.
  const float weld = 0.5f * b2_linearSlop;
  Vec2 centre;
  for (int i = 0; i < n; ++i) centre += pts[i];
  if (n > 0) centre = centre / static_cast<float>(n);
  // The limit on m keeps v from overflowing. Only the first of several points within the weld
  // distance is kept.
  for (int i = 0; i < n && m < b2_maxPolygonVertices; ++i) {
    bool unique = true;
    for (int j = 0; j < m && unique; ++j)
      unique = (pts[i] - Vec2{v[j].x, v[j].y}).SqrLength() >= weld * weld;
    if (unique) v[m++].Set(pts[i].x, pts[i].y);
  }
  float area = 0;
  for (int i = 0; i < m; ++i) {
    Vec2 a{v[i].x, v[i].y}, b{v[(i + 1) % m].x, v[(i + 1) % m].y};
    // The sum is twice the signed area, negative for a clockwise outline, hence the fabs below.
    area += Cross(a - centre, b - centre);
  }
  if (m < 3 || std::fabs(area) < kMinExtent * kMinExtent) {
    shape.SetAsBox(kMinExtent, kMinExtent, b2Vec2(centre.x, centre.y), 0);
    return;
  }
  shape.Set(v, m);
}

// A circle cannot become an ellipse, so the larger axis scale counts: scale (2, 3) turns radius
// 0.5 into 1.5.
float ScaleOf(const Affine& m) {
  float sx = std::sqrt(m.a * m.a + m.b * m.b);
  float sy = std::sqrt(m.c * m.c + m.d * m.d);
  return std::max(sx, sy);
}

}  // namespace

void Collider2D::OnEnable() {
  active_ = true;
  Attach();
}

void Collider2D::OnDisable() {
  active_ = false;
  Detach();
}

void Collider2D::OnDestroy() {
  active_ = false;
  Detach();
}

GameObject* Collider2D::bodyObject() const {
  Rigidbody2D* rb = rigidbody_.get();
  return rb ? rb->gameObject() : gameObject();
}

Affine Collider2D::ComputeToBody() const {
  const Transform& bt = bodyObject()->transform();
  // A Box2D body has position and rotation but no scale, so the frame leaves scale out. It then
  // stays in the result and is baked into the shape: an object scaled by 2 with its own body
  // yields a pure scale of 2.
  Affine frame = Affine::TRS(bt.position().xy(), bt.rotation(), {1, 1});
  return frame.Inverse() * transform().LocalToWorld();
}

void Collider2D::Attach() {
  if (body_) return;
  world_ = &PhysicsWorld::Current();
  Rigidbody2D* rb = gameObject()->GetComponentInParent<Rigidbody2D>();
  // A rigidbody that has no Box2D body yet does not count; the collider then gets a static body of
  // its own.
  if (rb && rb->body_) {
    rigidbody_ = Ref<Rigidbody2D>(rb);
    body_ = rb->body_;
  } else {
    rigidbody_.reset();
    const Transform& t = transform();
    syncedPosition_ = t.position();
    syncedRotation_ = t.rotation();
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position.Set(syncedPosition_.x, syncedPosition_.y);
    def.angle = syncedRotation_ * kDegToRad;
    ownBody_ = world_->world().CreateBody(&def);
    body_ = ownBody_;
  }
  appliedLayer_ = gameObject()->layer;
  attachedParent_ = gameObject()->parent();
  world_->Add(this);
  // Must follow the choice of rigidbody_, because ComputeToBody measures against that body's
  // object.
  RebuildShape(ComputeToBody());
}

void Collider2D::Detach() {
  if (!body_) return;
  // The fixtures are destroyed through body_, so the body must still exist when Detach runs.
  for (b2Fixture* f : fixtures_) body_->DestroyFixture(f);
  fixtures_.clear();
  if (ownBody_) {
    world_->world().DestroyBody(ownBody_);
    // Mass is refreshed only if the rigidbody is still there and still uses this same body.
    ownBody_ = nullptr;
  } else if (Rigidbody2D* rb = rigidbody_.get(); rb && rb->body_ == body_) {
    rb->ApplyMass();
  }
  body_ = nullptr;
  rigidbody_.reset();
  world_->Remove(this);
  world_->ForgetPairsOf(this);
}

// The body is chosen only in Attach, so this is how a collider moves to another one. A disabled
// collider stays out of the world.
void Collider2D::Reattach() {
  Detach();
  if (active_) Attach();
}

void Collider2D::ShapeChanged() {
  if (body_) RebuildShape(ComputeToBody());
}

void Collider2D::RebuildShape(const Affine& toBody) {
  toBody_ = toBody;
  // Scratch kept between calls: a shape animated every step allocates nothing.
  static std::vector<Piece> pieces;
  // Shared by all colliders, so a BuildPieces that set off another rebuild would clear these lists
  // while they are in use.
  static std::vector<b2CircleShape> circles;
  static std::vector<b2PolygonShape> polygons;
  static std::vector<const b2Shape*> shapes;
  pieces.clear();
  circles.clear();
  polygons.clear();
  shapes.clear();
  BuildPieces(pieces);

  // The shapes in the body's frame (reserved: the pointers below stay valid).
  circles.reserve(pieces.size());
  polygons.reserve(pieces.size());
  const float scale = ScaleOf(toBody);
  for (const Piece& p : pieces) {
    if (p.circle) {
      b2CircleShape c;
      Vec2 at = toBody.Apply(offset_ + p.center);
      c.m_p.Set(at.x, at.y);
      // The lower limit keeps a circle with zero radius or scale as a tiny fixture.
      c.m_radius = std::max(kMinExtent, std::fabs(p.radius) * scale);
      circles.push_back(c);
      shapes.push_back(&circles.back());
    } else {
      Vec2 pts[8];
      for (int i = 0; i < p.count; ++i) pts[i] = toBody.Apply(offset_ + p.points[i]);
      b2PolygonShape poly;
      MakePolygon(pts, p.count, poly);
      polygons.push_back(poly);
      shapes.push_back(&polygons.back());
    }
  }

  // Only count and types matter: resizing a box updates its fixture in place, while going from one
  // polygon to two recreates them all.
  bool same = shapes.size() == fixtures_.size();
  for (size_t i = 0; same && i < shapes.size(); ++i) same = fixtures_[i]->GetType() == shapes[i]->GetType();
  if (same) {
    // In place: the fixtures and their contacts live on.
    for (size_t i = 0; i < shapes.size(); ++i) {
      // Writing into the fixture's own shape leaves its friction, restitution, density and sensor
      // flag alone.
      b2Shape* s = fixtures_[i]->GetShape();
      if (s->GetType() == b2Shape::e_circle)
        *static_cast<b2CircleShape*>(s) = *static_cast<const b2CircleShape*>(shapes[i]);
      else
        *static_cast<b2PolygonShape*>(s) = *static_cast<const b2PolygonShape*>(shapes[i]);
    }
    // Refresh the broad-phase boxes for the new shapes.
    if (!shapes.empty()) body_->SetTransform(body_->GetPosition(), body_->GetAngle());
  } else {
    for (b2Fixture* f : fixtures_) body_->DestroyFixture(f);
    fixtures_.clear();
    for (const b2Shape* s : shapes) {
      b2FixtureDef fd;
      fd.shape = s;
      fd.density = density_;
      fd.friction = friction_;
      fd.restitution = bounciness_;
      fd.isSensor = isTrigger_;
      // Lets code holding a fixture get back to its collider. CreateFixture clones the shape, so
      // the scratch lists can be reused afterwards.
      fd.userData.pointer = reinterpret_cast<uintptr_t>(this);
      fixtures_.push_back(body_->CreateFixture(&fd));
    }
  }
  // Writing shapes in place does not update Box2D's mass data, so the rigidbody is told to work
  // out its mass again.
  if (Rigidbody2D* rb = rigidbody_.get()) rb->ApplyMass();
}

void Collider2D::SetOffset(Vec2 o) {
  offset_ = o;
  ShapeChanged();
}

void Collider2D::SetIsTrigger(bool on) {
  isTrigger_ = on;
  for (b2Fixture* f : fixtures_) f->SetSensor(on);
}

void Collider2D::SetFriction(float f) {
  friction_ = f;
  for (b2Fixture* fx : fixtures_) fx->SetFriction(f);
}

void Collider2D::SetBounciness(float b) {
  bounciness_ = b;
  for (b2Fixture* fx : fixtures_) fx->SetRestitution(b);
}

void Collider2D::SetDensity(float d) {
  density_ = d;
  for (b2Fixture* fx : fixtures_) fx->SetDensity(d);
  // In Box2D, setting a fixture's density does not change the body's mass by itself.
  if (Rigidbody2D* rb = rigidbody_.get()) rb->ApplyMass();
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
  if (!body_) return false;
  // Synced first so that the test sees the objects' current transforms. Triggers count too, since
  // TestPoint ignores the sensor flag.
  world_->SyncTransforms();
  b2Vec2 p(worldPoint.x, worldPoint.y);
  for (b2Fixture* f : fixtures_)
    if (f->TestPoint(p)) return true;
  return false;
}

Rect Collider2D::bounds() const {
  if (!body_ || fixtures_.empty()) return {};
  world_->SyncTransforms();
  // The union of the boxes of all fixtures; the result is the lower corner plus width and height,
  // not two corners.
  b2AABB box;
  fixtures_[0]->GetShape()->ComputeAABB(&box, body_->GetTransform(), 0);
  for (size_t i = 1; i < fixtures_.size(); ++i) {
    b2AABB more;
    fixtures_[i]->GetShape()->ComputeAABB(&more, body_->GetTransform(), 0);
    box.Combine(more);
  }
  return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x,
          box.upperBound.y - box.lowerBound.y};
}

}  // namespace eng
