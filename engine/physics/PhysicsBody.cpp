/*
 * Carries poses both ways between a transform and its Box2D body. PullFromTransform takes moves
 * made by the game into the body, PushToTransform takes simulated motion out, and both end in
 * Remember, which records the two sides so that neither mistakes the other's write for a new move.
 */
#include "engine/physics/PhysicsBody.h"

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;
constexpr float kPositionSlack = 1e-5f;
constexpr float kAngleSlack = 1e-3f;  // degrees

float ZAngle(const Transform& t) {
    return t.eulerAngles().z;
}

// Compares around the circle: 359.9995 and 0.0002 differ by 359.9993, which is 0.0007 the other
// way round and so within the slack.
bool SameAngle(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return d < kAngleSlack || 360.0f - d < kAngleSlack;
}

}  // namespace

PhysicsBody::PhysicsBody(PhysicsWorld& world, GameObject& object, b2BodyType type)
    : world_(&world), object_(&object) {
    const Transform& t = object.transform();
    Vector3 p = t.position();
    b2BodyDef def;
    def.type = type;
    def.position.Set(p.x, p.y);
    def.angle = ZAngle(t) * kDegToRad;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world.world().CreateBody(&def);
    world.AddBody(this);
    Remember();
}

PhysicsBody::~PhysicsBody() {
    // An orphaned body has nothing to free, as the world destroys its own bodies.
    if (!world_) return;
    world_->RemoveBody(this);
    if (body_) world_->world().DestroyBody(body_);
}

// The transform is read back instead of keeping the values written to it, so rounding in its
// conversions doesn't look like a move on the next pull.
void PhysicsBody::Remember() {
    const Transform& t = object_->transform();
    syncedPosition_ = t.position();
    syncedAngle_ = ZAngle(t);
    bodyPosition_ = body_->GetPosition();
    bodyAngle_ = body_->GetAngle();
}

void PhysicsBody::PullFromTransform() {
    if (!body_) return;
    const Transform& t = object_->transform();
    Vector3 p = t.position();
    float angle = ZAngle(t);
    bool moved = std::fabs(p.x - syncedPosition_.x) > kPositionSlack ||
                 std::fabs(p.y - syncedPosition_.y) > kPositionSlack || !SameAngle(angle, syncedAngle_);
    if (!moved) return;
    body_->SetTransform(b2Vec2(p.x, p.y), angle * kDegToRad);
    if (body_->GetType() != b2_staticBody) body_->SetAwake(true);
    // Box2D leaves resting bodies asleep when what they rest on is moved.
    for (b2ContactEdge* edge = body_->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
    Remember();
}

void PhysicsBody::PushToTransform() {
    if (!body_ || body_->GetType() == b2_staticBody || !body_->IsEnabled()) return;
    b2Vec2 p = body_->GetPosition();
    float a = body_->GetAngle();
    // An exact comparison is enough here, since a body at rest keeps the very same values; its
    // transform is then left untouched.
    if (p == bodyPosition_ && a == bodyAngle_) return;
    Transform& t = object_->transform();
    Vector3 old = t.position();
    t.SetPosition(Vector3(p.x, p.y, old.z));
    // Rotation is rewritten only when the angle changed, which spares a sliding body the round
    // trip through Euler angles.
    if (a != bodyAngle_) {
        Vector3 e = t.eulerAngles();
        t.SetRotation(Quaternion::Euler(e.x, e.y, a * kRadToDeg));
    }
    Remember();
}

}  // namespace engine
