/*
 * Gives nodes their Box2D bodies and keeps the two in step. Values are checked and converted on
 * the way in, from units and degrees to metres and radians, and converted back on the way out.
 * `followNode` carries a node's changes to its body and `moveNode` the body's to its node;
 * `markAgreed` records both sides after each, so that the next call can tell which has changed.
 */
#include <cmath>

#include "platform/display/node.h"
#include "platform/physics/world.h"

namespace zelkor {
namespace {

// One NaN would spread to every body that it touches.
float checked(double value) {
    if (!std::isfinite(value)) throw Error("a physics body was given a value that is not a finite number");
    return static_cast<float>(value);
}

b2Vec2 checked(Vec2 vector) {
    return {checked(vector.x), checked(vector.y)};
}

b2Vec2 toMetres(Vec2 units) {
    return checked(units / UNITS_PER_METRE);
}

float toRadians(double degrees) {
    return checked(degrees / DEGREES_PER_RADIAN);
}

std::unique_ptr<b2Shape> makeCircle(double radius) {
    // NaN gets past this comparison, but is caught by `checked` below.
    if (radius <= 0) throw Error("a physics body needs a radius or a polygon");
    auto circle = std::make_unique<b2CircleShape>();
    circle->m_radius = checked(radius / UNITS_PER_METRE);
    return circle;
}

std::unique_ptr<b2Shape> makePolygon(const std::vector<Vec2>& outline) {
    std::vector<b2Vec2> corners;
    corners.reserve(outline.size());
    for (Vec2 corner : outline) corners.push_back(toMetres(corner));

    float doubledArea = 0;
    // The sum is twice the area, signed by the direction of the corners: 8 for a square of 2 by 2
    // metres, or -8 the other way round. One or two corners give 0 and are refused below.
    for (std::size_t i = 0; i < corners.size(); ++i)
        doubledArea += b2Cross(corners[i], corners[(i + 1) % corners.size()]);
    if (std::abs(doubledArea) < b2_linearSlop || corners.size() > b2_maxPolygonVertices) {
        throw Error("a physics polygon needs an area and at most eight corners");
    }

    auto polygon = std::make_unique<b2PolygonShape>();
    polygon->Set(corners.data(), static_cast<int>(corners.size()));
    return polygon;
}

}  // namespace

Body& Node::addBody(const BodyParams& params) {
    // A body that the node already had is destroyed here, once the new one exists, so references
    // to it are no longer valid.
    body_ = std::make_unique<Body>(*this, params);
    // A removed node must not come back into the world for the rest of its last frame.
    if (isGone()) body_->retire();
    return *body_;
}

void Node::removeBody() {
    body_.reset();
}

Body* Node::body() const {
    return body_.get();
}

Body::Body(Node& node, const BodyParams& params) : state_(new State{node, g_physics->world_}) {
    // Every value is checked before `CreateBody`. If this constructor throws, the destructor
    // doesn't run, and a body already in the world would be left there.
    const auto shape = params.polygon.empty() ? makeCircle(params.radius) : makePolygon(params.polygon);
    b2FixtureDef fixture;
    // `CreateFixture` copies the shape, so it may go when the constructor ends.
    fixture.shape = shape.get();
    fixture.density = checked(params.density);
    fixture.friction = checked(params.friction);
    fixture.restitution = checked(params.bounce);
    fixture.filter.categoryBits = params.filter.category;
    fixture.filter.maskBits = params.filter.mask;
    fixture.isSensor = params.isSensor;

    b2BodyDef definition;
    definition.type = params.type == BodyType::STATIC ? b2_staticBody : b2_dynamicBody;
    definition.position = toMetres(node.position());
    definition.angle = toRadians(node.rotation);
    // Leads from Box2D's body back to this object, which therefore has to keep its address.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);

    state_->body = state_->world->space.CreateBody(&definition);
    state_->body->CreateFixture(&fixture);
    state_->markAgreed();
}

Body::~Body() {
    // Takes the fixture with it. Box2D doesn't allow this during a step of the world.
    state_->world->space.DestroyBody(state_->body);
}

void Body::retire() {
    // A disabled body neither moves nor collides, but can still be read and is destroyed as usual.
    state_->body->SetEnabled(false);
}

double Body::mass() const {
    return state_->body->GetMass();
}

Vec2 Body::linearVelocity() const {
    return toUnits(state_->body->GetLinearVelocity());
}

void Body::setLinearVelocity(Vec2 velocity) {
    state_->body->SetLinearVelocity(toMetres(velocity));
}

void Body::setAngularVelocity(double degreesPerSecond) {
    state_->body->SetAngularVelocity(toRadians(degreesPerSecond));
}

double Body::linearDamping() const {
    return state_->body->GetLinearDamping();
}

void Body::setLinearDamping(double damping) {
    state_->body->SetLinearDamping(checked(damping));
}

void Body::setAngularDamping(double damping) {
    state_->body->SetAngularDamping(checked(damping));
}

void Body::setFixedRotation(bool fixed) {
    state_->body->SetFixedRotation(fixed);
}

bool Body::isSensor() const {
    // The constructor makes exactly one fixture, so the first in the list is the only one.
    return state_->body->GetFixtureList()->IsSensor();
}

void Body::setSensor(bool sensor) {
    state_->body->GetFixtureList()->SetSensor(sensor);
}

void Body::applyForce(Vec2 force) {
    // Forces and impulses are passed on in Box2D's own measure, not divided by `UNITS_PER_METRE`
    // as velocities are. `true` wakes a sleeping body.
    state_->body->ApplyForceToCenter(checked(force), true);
}

void Body::applyLinearImpulse(Vec2 impulse) {
    state_->body->ApplyLinearImpulseToCenter(checked(impulse), true);
}

void Body::applyAngularImpulse(double impulse) {
    state_->body->ApplyAngularImpulse(checked(impulse), true);
}

void Body::followNode() {
    const Node& node = state_->node;
    // Compared with the node's own recorded values, not with the body's, whose rounding to `float`
    // would look like a move.
    if (node.position() == state_->nodePosition && node.rotation == state_->nodeRotation) return;
    state_->body->SetTransform(toMetres(node.position()), toRadians(node.rotation));
    state_->markAgreed();
}

void Body::moveNode() {
    const b2Body& body = *state_->body;
    // A body that hasn't moved leaves its node's exact position alone, instead of writing back a
    // rounded one.
    if (body.GetPosition() != state_->bodyPosition) state_->node.setPosition(toUnits(body.GetPosition()));
    if (body.GetAngle() != state_->bodyAngle) state_->node.rotation = body.GetAngle() * DEGREES_PER_RADIAN;
    state_->markAgreed();
}

void Body::State::markAgreed() {
    nodePosition = node.position();
    nodeRotation = node.rotation;
    bodyPosition = body->GetPosition();
    bodyAngle = body->GetAngle();
}

}  // namespace zelkor
