/*
 * Mirrors engine colliders and rigidbodies into a Bullet world, simulates it, writes dynamic
 * motion back to the transforms, reports trigger overlaps and answers ray queries. Registration
 * only updates an object's ObjectEntry and leaves it stale; Sync later turns stale entries into
 * Body objects in the world. Step runs Sync, the simulation, WriteBack and RaiseTriggerEnters in
 * that order, and ray queries run Sync first so they see transforms moved since the last step.
 * Bullet objects carry a user pointer to their Body, through which contacts and ray hits are
 * traced back to a Collider.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BuiltShape.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace engine {

namespace {

// Standalone triggers pair with static solids too (a static "Ground" trigger meets a kinematic body).
constexpr int TRIGGER_FILTER = 64;

btVector3 ToBullet(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
// Bullet takes quaternions as x, y, z, w while the glm constructor takes w first, so the two
// conversions reorder: the identity is (0, 0, 0, 1) here and (1, 0, 0, 0) in glm.
btQuaternion ToBullet(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
glm::quat ToGlm(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

// The hash and the pair's equality both depend on order, so pairs must go through Ordered before
// they are stored; otherwise (a, b) and (b, a) would count as two overlaps.
struct ColliderPairHash {
    std::size_t operator()(const std::pair<Collider*, Collider*>& pair) const {
        return std::hash<Collider*>()(pair.first) * 31u ^ std::hash<Collider*>()(pair.second);
    }
};
using PairSet = std::unordered_set<std::pair<Collider*, Collider*>, ColliderPairHash>;

std::pair<Collider*, Collider*> Ordered(Collider* a, Collider* b) {
    // std::less gives a total order even for pointers to unrelated objects, which the plain <
    // operator does not promise.
    return std::less<Collider*>()(a, b) ? std::make_pair(a, b) : std::make_pair(b, a);
}

} // namespace

struct ObjectEntry;

// One collision object in the world: a standalone collider, or a rigid body holding the colliders that
// move with it as children of a compound shape (child index = position in colliders).
struct Body {
    // Back link to the owner; it lets contacts between two bodies of the same object be recognised
    // and rays read the object's layer.
    ObjectEntry* entry = nullptr;
    std::unique_ptr<btCollisionObject> object;
    std::unique_ptr<btCompoundShape> compound;
    // Owns the shapes that object or compound point to, so they have to stay here as long as the
    // Bullet object is in the world.
    std::vector<BuiltShape> shapes;
    std::vector<Collider*> colliders;
    bool rigid = false;
    // True when no collider in the body is solid; rays that ignore triggers then skip the whole
    // body without testing its shape.
    bool allTriggers = false;

    // Maps the index Bullet reports for a contact or hit to a collider, or null for a body that
    // has none.
    Collider* ColliderAt(int index) const {
        if (colliders.empty()) {
            return nullptr;
        }
        // With a single collider the index may be a triangle number of its mesh, say 57, and says
        // nothing about the collider. An index that is negative or past the end also falls back to
        // the first collider.
        if (colliders.size() == 1 || index < 0 || static_cast<std::size_t>(index) >= colliders.size()) {
            return colliders.front();
        }
        return colliders[static_cast<std::size_t>(index)];
    }
};

// What the world holds for one GameObject.
struct ObjectEntry {
    GameObject* object = nullptr;
    // In order of registration; builtShapeVersions runs parallel to this list.
    std::vector<Collider*> colliders;
    Rigidbody* rigidbody = nullptr;
    std::vector<std::unique_ptr<Body>> bodies;
    std::vector<std::uint64_t> builtShapeVersions;
    // Set when the bodies no longer match the components; Rebuild clears it.
    bool dirty = true;
    // The Transform version the bodies were last posed from, so a later version means the object
    // was moved by something other than the physics.
    unsigned long long syncedVersion = 0;
    // The scale baked into the shapes. Bodies can be moved without a rebuild only while the
    // transform still has this scale.
    glm::vec3 builtScale{1.0f};
};

namespace {

btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    // Sizes the pools Bullet draws contact manifolds and collision algorithms from, so that many
    // contacts do not each need a heap allocation.
    info.m_defaultMaxPersistentManifoldPoolSize = PhysicsSystem::POOLED_CONTACTS;
    info.m_defaultMaxCollisionAlgorithmPoolSize = PhysicsSystem::POOLED_CONTACTS;
    return info;
}

} // namespace

// The Bullet members are in dependency order: the world points to the four before it, so it must
// be built after them and destroyed before them.
struct PhysicsSystem::Impl {
    btDefaultCollisionConfiguration configuration{PoolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::unordered_map<GameObject*, std::unique_ptr<ObjectEntry>> entries;
    // Doubles as the list of colliders that are registered now; trigger delivery checks it before
    // touching a stored pointer.
    std::unordered_map<Collider*, ObjectEntry*> colliders;
    std::unordered_map<Rigidbody*, ObjectEntry*> rigidbodies;
    // Trigger pairs found by the last step, compared with the next step's pairs to find new
    // overlaps.
    PairSet touching;
    // Bumped by every change the world has to take in besides a transform's (a collider or body added,
    // removed or reshaped, the gravity); with the transforms' change count it tells a sync it has nothing
    // to do, so many rays in a frame sync once.
    std::uint64_t changes = 1;
    std::uint64_t syncedChanges = 0;
    unsigned long long syncedTransforms = 0;
    // Objects whose shape can change without telling the world (a mesh edited in place): checked by
    // every sync.
    std::vector<ObjectEntry*> watched;

    Impl() { world.setGravity(btVector3(0.0f, -9.81f, 0.0f)); }

    // Finds or creates the entry of an object. Entries sit behind a unique_ptr because bodies, the
    // two lookup maps and the watched list keep raw pointers to them.
    ObjectEntry& EntryFor(GameObject& object) {
        auto& slot = entries[&object];
        if (!slot) {
            slot = std::make_unique<ObjectEntry>();
            slot->object = &object;
        }
        return *slot;
    }

    // Takes the bodies out of the world before freeing them, as Bullet keeps raw pointers to them.
    // The entry is left dirty and the change counter raised, so the next Sync takes its full pass;
    // that also refreshes the watched list, which may still point to an entry about to be erased.
    void DestroyBodies(ObjectEntry& entry) {
        for (auto& body : entry.bodies) {
            if (body->rigid) {
                world.removeRigidBody(static_cast<btRigidBody*>(body->object.get()));
            } else {
                world.removeCollisionObject(body->object.get());
            }
        }
        // The speed is saved according to how the body was built, not to the component's present
        // setting, so a body just switched to kinematic still hands over its last speed. The
        // component's pointer is cleared before the body it refers to is freed.
        if (Rigidbody* rb = entry.rigidbody; rb && rb->_body) {
            // A rebuilt dynamic body carries on at the speed it had.
            if (!rb->_body->isStaticOrKinematicObject()) {
                rb->_velocity = ToGlm(rb->_body->getLinearVelocity());
            }
            rb->_body = nullptr;
        }
        entry.bodies.clear();
        entry.dirty = true;
        ++changes;
    }

    // Erases the entry once neither a collider nor a rigidbody is left. The reference passed in
    // may be dangling afterwards, so callers must not use it again.
    void DropIfEmpty(ObjectEntry& entry) {
        if (entry.colliders.empty() && !entry.rigidbody) {
            DestroyBodies(entry);
            entries.erase(entry.object);
        }
    }

    // Drops remembered overlaps by comparing addresses only. A collider that is removed and added
    // again while overlapping therefore raises its enter event anew.
    void ForgetPairsOf(const Collider* collider) {
        for (auto it = touching.begin(); it != touching.end();) {
            it = (it->first == collider || it->second == collider) ? touching.erase(it) : std::next(it);
        }
    }

    static btTransform ObjectPose(const Transform& transform) {
        return btTransform(ToBullet(transform.Rotation()), ToBullet(transform.Position()));
    }

    // Pose of a body whose shape is centred on the collider rather than on the object. The local
    // centre is scaled, then rotated, then moved: a centre of (1, 0, 0) at scale 2 on an unrotated
    // object at (5, 0, 0) lands at (7, 0, 0).
    static btTransform StandalonePose(const Transform& transform, const Collider& collider,
                                      const glm::vec3& scale) {
        glm::vec3 center = transform.Position() + transform.Rotation() * (collider.LocalCenter() * scale);
        return btTransform(ToBullet(transform.Rotation()), ToBullet(center));
    }

    // Replaces all bodies of an object with new ones made from its components as they are now.
    // Colliders are split in two groups: those that move with the rigidbody share one compound,
    // and each of the others gets a collision object of its own.
    void Rebuild(ObjectEntry& entry) {
        DestroyBodies(entry);

        const Transform& transform = entry.object->transform();
        const glm::vec3 scale = transform.LossyScale();
        Rigidbody* rb = entry.rigidbody;

        std::vector<Collider*> moving;
        std::vector<Collider*> standalone;
        bool anySolidMoving = false;
        for (Collider* c : entry.colliders) {
            if (rb && c->CanMoveWithBody() && !c->IsTrigger()) {
                anySolidMoving = true;
            }
        }
        // A body of solids keeps its triggers apart, so they never push anything.
        for (Collider* c : entry.colliders) {
            // A solid box and a trigger sphere on one rigidbody give a compound with the box and a
            // standalone sphere. Without the box, the sphere goes into the compound itself.
            // Colliders that cannot move with a body are standalone in either case.
            bool withBody = rb && c->CanMoveWithBody() && (!c->IsTrigger() || !anySolidMoving);
            (withBody ? moving : standalone).push_back(c);
        }

        // A version is recorded for each collider, even one that yields no shape, so the indices
        // match entry.colliders and a shape that appears later is noticed.
        entry.builtShapeVersions.clear();
        for (Collider* c : entry.colliders) {
            entry.builtShapeVersions.push_back(c->ShapeVersion());
        }

        for (Collider* c : standalone) {
            BuiltShape shape = c->BuildShape(scale);
            if (!shape.shape) {
                continue;
            }
            auto body = std::make_unique<Body>();
            body->entry = &entry;
            body->colliders.push_back(c);
            body->allTriggers = c->IsTrigger();
            body->object = std::make_unique<btCollisionObject>();
            body->object->setCollisionShape(shape.shape.get());
            body->object->setWorldTransform(StandalonePose(transform, *c, scale));
            // The Body is heap allocated, so this pointer stays valid when the unique_ptr is moved
            // into the entry.
            body->object->setUserPointer(body.get());
            int group = btBroadphaseProxy::StaticFilter;
            // Static solids do not pair with one another, which spares Bullet contacts that could
            // not move anything.
            int mask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
            if (c->IsTrigger()) {
                // Contacts are still generated, which the trigger events rely on, but the solver
                // does not push anything apart because of them.
                body->object->setCollisionFlags(body->object->getCollisionFlags() |
                                                btCollisionObject::CF_NO_CONTACT_RESPONSE);
                group = TRIGGER_FILTER;
                // Standalone triggers pair with everything except each other.
                mask = btBroadphaseProxy::AllFilter ^ TRIGGER_FILTER;
            }
            body->shapes.push_back(std::move(shape));
            world.addCollisionObject(body->object.get(), group, mask);
            entry.bodies.push_back(std::move(body));
        }

        if (rb) {
            auto body = std::make_unique<Body>();
            body->entry = &entry;
            body->rigid = true;
            body->compound = std::make_unique<btCompoundShape>();
            // Starts true only if there is something to combine, then stays true as long as each
            // collider added is a trigger.
            body->allTriggers = !moving.empty();
            for (Collider* c : moving) {
                BuiltShape shape = c->BuildShape(scale);
                if (!shape.shape) {
                    continue;
                }
                // The compound's origin is the object's position, so each child is offset by its
                // scaled centre and the body's pose can be copied to the Transform directly.
                btTransform local(btQuaternion::getIdentity(), ToBullet(c->LocalCenter() * scale));
                // The child and its collider are appended together, and a null shape was skipped
                // before either, so the child index equals the position in colliders. ColliderAt
                // depends on that.
                body->compound->addChildShape(local, shape.shape.get());
                body->colliders.push_back(c);
                body->allTriggers = body->allTriggers && c->IsTrigger();
                body->shapes.push_back(std::move(shape));
            }
            // A body without colliders still moves; a point-sized probe no query or contact reports.
            btCollisionShape* simulated = body->compound.get();
            if (body->colliders.empty()) {
                BuiltShape probe;
                probe.shape = std::make_unique<btSphereShape>(0.001f);
                simulated = probe.shape.get();
                body->shapes.push_back(std::move(probe));
            }
            // Bullet treats zero mass as immovable, which a kinematic body needs: it is placed by
            // its Transform and not by forces.
            float mass = rb->IsKinematic() ? 0.0f : rb->Mass();
            btVector3 inertia(0.0f, 0.0f, 0.0f);
            if (mass > 0.0f) {
                simulated->calculateLocalInertia(mass, inertia);
            }
            btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, simulated, inertia);
            info.m_startWorldTransform = ObjectPose(transform);
            auto rigid = std::make_unique<btRigidBody>(info);
            // Starts from the flags Bullet has set from the mass, so that those are kept when
            // others are added.
            int flags = rigid->getCollisionFlags();
            if (rb->IsKinematic()) {
                flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
                // A kinematic body must not fall asleep, or moves made through its Transform could
                // go unnoticed by the simulation.
                rigid->setActivationState(DISABLE_DEACTIVATION);
            }
            if (body->allTriggers || body->colliders.empty()) {
                flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            }
            rigid->setCollisionFlags(flags);
            // Has to come before addRigidBody, which gives the world's gravity to dynamic bodies
            // that lack this flag. The collision flags must be set by then too, since the default
            // filter group is chosen from them.
            if (!rb->UseGravity()) {
                rigid->setFlags(rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
                rigid->setGravity(btVector3(0.0f, 0.0f, 0.0f));
            }
            if (!rb->IsKinematic()) {
                // Restores the speed DestroyBodies saved, or one the component holds from before
                // it had a body.
                rigid->setLinearVelocity(ToBullet(rb->_velocity));
            }
            rigid->setUserPointer(body.get());
            rb->_body = rigid.get();
            world.addRigidBody(rigid.get());
            body->object = std::move(rigid);
            entry.bodies.push_back(std::move(body));
        }

        entry.builtScale = scale;
        entry.syncedVersion = transform.Version();
        entry.dirty = false;
    }

    // Moves existing bodies to the Transform without rebuilding them, which is valid only while
    // the scale is unchanged. WriteBack passes false for includeRigid because there the rigid body
    // is the source of the pose.
    void UpdatePoses(ObjectEntry& entry, bool includeRigid) {
        const Transform& transform = entry.object->transform();
        for (auto& body : entry.bodies) {
            if (body->rigid) {
                if (!includeRigid) {
                    continue;
                }
                body->object->setWorldTransform(ObjectPose(transform));
                if (!entry.rigidbody->IsKinematic()) {
                    // A moved dynamic body jumps to the new place, so its interpolation pose jumps
                    // too, and it is woken in case it slept. A kinematic body keeps its old
                    // interpolation pose, from which Bullet works out the velocity it pushes
                    // others with.
                    body->object->setInterpolationWorldTransform(body->object->getWorldTransform());
                    body->object->activate(true);
                }
            } else {
                body->object->setWorldTransform(
                    StandalonePose(transform, *body->colliders.front(), entry.builtScale));
            }
            // Rays find objects through the broadphase boxes, so a query made before the next step
            // would miss a moved body without this.
            world.updateSingleAabb(body->object.get());
        }
        entry.syncedVersion = transform.Version();
    }

    // Compares each collider's present version with the one recorded by Rebuild at the same index.
    bool ShapesChanged(const ObjectEntry& entry) const {
        if (entry.builtShapeVersions.size() != entry.colliders.size()) {
            return true;
        }
        for (std::size_t i = 0; i < entry.colliders.size(); ++i) {
            if (entry.colliders[i]->ShapeVersion() != entry.builtShapeVersions[i]) {
                return true;
            }
        }
        return false;
    }

    // Brings the world up to date with the components. When neither counter has moved, only the
    // watched objects are checked; otherwise each entry is visited and rebuilt, moved or left
    // alone, whichever is the least work that suffices.
    void Sync() {
        const unsigned long long transforms = Transform::ChangeCount();
        if (changes == syncedChanges && transforms == syncedTransforms) {
            // A rebuild here counts as a change, so the next sync takes the full pass.
            for (ObjectEntry* entry : watched) {
                if (ShapesChanged(*entry)) {
                    Rebuild(*entry);
                }
            }
            return;
        }
        watched.clear();
        for (auto& [object, entry] : entries) {
            if (std::any_of(entry->colliders.begin(), entry->colliders.end(),
                            [](const Collider* c) { return c->ShapeChangesUnannounced(); })) {
                watched.push_back(entry.get());
            }
            if (entry->dirty || ShapesChanged(*entry)) {
                Rebuild(*entry);
                continue;
            }
            const Transform& transform = object->transform();
            if (transform.Version() != entry->syncedVersion) {
                // Scale is part of the built shapes, so a change of it needs new ones; a change of
                // position or rotation only needs a new pose.
                if (transform.LossyScale() != entry->builtScale) {
                    Rebuild(*entry);
                } else {
                    UpdatePoses(*entry, true);
                }
            }
        }
        // Read after the loop, because the rebuilds in it raise the counter themselves and would
        // otherwise force another full pass.
        syncedChanges = changes;
        syncedTransforms = transforms;
    }

    // Copies the simulated pose of each awake dynamic body to its Transform. Sleeping bodies have
    // not moved, so their transforms are left untouched.
    void WriteBack() {
        for (auto& [object, entry] : entries) {
            Rigidbody* rb = entry->rigidbody;
            if (!rb || rb->IsKinematic() || !rb->_body || !rb->_body->isActive()) {
                continue;
            }
            const btTransform& pose = rb->_body->getWorldTransform();
            Transform& transform = object->transform();
            transform.SetPosition(ToGlm(pose.getOrigin()));
            transform.SetRotation(ToGlm(pose.getRotation()));
            // Carries the object's standalone colliders, such as its triggers, along with the
            // body. It also records the new Transform version; without that the next Sync would
            // take the physics' own write for an outside move and wake the body every step.
            UpdatePoses(*entry, false);
        }
    }

    // Gathers the collider pairs in contact now, of which at least one side is a trigger. The set
    // merges the several contact points a pair can have.
    PairSet CurrentTouching() {
        PairSet current;
        const int manifolds = dispatcher.getNumManifolds();
        for (int i = 0; i < manifolds; ++i) {
            btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
            auto* body0 = static_cast<Body*>(manifold->getBody0()->getUserPointer());
            auto* body1 = static_cast<Body*>(manifold->getBody1()->getUserPointer());
            // Colliders of one object never touch each other.
            if (!body0 || !body1 || body0->entry == body1->entry) {
                continue;
            }
            for (int p = 0; p < manifold->getNumContacts(); ++p) {
                const btManifoldPoint& point = manifold->getContactPoint(p);
                // Bullet keeps points that are near but still apart: a distance of 0.01 is a gap
                // and is skipped, while 0 or -0.02 counts as touching.
                if (point.getDistance() > 0.0f) {
                    continue;
                }
                Collider* a = body0->ColliderAt(point.m_index0);
                Collider* b = body1->ColliderAt(point.m_index1);
                if (a && b && a != b && (a->IsTrigger() || b->IsTrigger())) {
                    current.insert(Ordered(a, b));
                }
            }
        }
        return current;
    }

    static void Deliver(Collider& receiver, Collider& other) {
        GameObject& object = receiver.gameObject();
        // Holding shared pointers in a separate list keeps the components alive and the loop valid
        // if a handler adds or removes components.
        std::vector<std::shared_ptr<Component>> components = object.Components();
        for (const auto& component : components) {
            Engine::Guard("OnTriggerEnter of " + Engine::OwnerName(*component),
                          [&] { component->OnTriggerEnter(other); });
        }
    }

    // Raises an event only for pairs absent from the previous step. A pair that touches for three
    // steps is reported once, and again only after a step in which it was apart.
    void RaiseTriggerEnters() {
        PairSet current = CurrentTouching();
        std::vector<std::pair<Collider*, Collider*>> entered;
        for (const auto& pair : current) {
            if (!touching.count(pair)) {
                entered.push_back(pair);
            }
        }
        // Stored before any handler runs, so a collider removed by a handler is also dropped from
        // the new set by ForgetPairsOf.
        touching = std::move(current);
        for (const auto& [a, b] : entered) {
            // A handler may have taken either collider out of the world.
            if (colliders.count(a) && colliders.count(b)) {
                Deliver(*a, *b);
            }
            // Checked again because the first delivery may itself have removed one of the two.
            if (colliders.count(a) && colliders.count(b)) {
                Deliver(*b, *a);
            }
        }
    }

    // Empties the world and clears the back pointers, so components that outlive the system do not
    // keep a dangling one. A second call finds nothing to do.
    void Clear() {
        for (auto& [object, entry] : entries) {
            DestroyBodies(*entry);
            for (Collider* c : entry->colliders) {
                c->_physics = nullptr;
            }
            if (entry->rigidbody) {
                entry->rigidbody->_physics = nullptr;
            }
        }
        entries.clear();
        colliders.clear();
        rigidbodies.clear();
        touching.clear();
    }
};

namespace {

// Collects what a ray crosses: every hit, or only the nearest one, in which case nothing is stored and the
// ray is narrowed at each hit so Bullet skips what lies beyond.
struct RayHitsCallback : btCollisionWorld::RayResultCallback {
    struct RawHit {
        float fraction;
        glm::vec3 normal;
        Collider* collider;
    };

    RayHitsCallback(const glm::vec3& origin, const glm::vec3& unit, float length, std::uint32_t mask,
                    bool hitTriggers, bool nearestOnly)
        : _origin(origin), _unit(unit), _length(length), _mask(mask), _hitTriggers(hitTriggers),
          _nearestOnly(nearestOnly) {}

    // Bullet asks this once per object whose box the ray meets, so cheap rejections come first.
    // Layers are bits of the mask: 0b101 lets layers 0 and 2 through, and a layer outside 0 to 31
    // has no bit and is never hit.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        auto* body = static_cast<Body*>(object->getUserPointer());
        if (!body || body->colliders.empty()) {
            return false;
        }
        int layer = body->entry->object->Layer();
        if (layer < 0 || layer > 31 || (_mask & (1u << layer)) == 0) {
            return false;
        }
        if (!_hitTriggers && body->allTriggers) {
            return false;
        }
        // Standalone spheres (most foliage) are solved exactly here, far cheaper than Bullet's convex cast.
        if (!body->rigid && object->getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
            SphereHit(*object, body->colliders.front());
            // The hit, if any, is already recorded; returning true would make Bullet test the
            // sphere a second time.
            return false;
        }
        return true;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        auto* body = static_cast<Body*>(result.m_collisionObject->getUserPointer());
        // For a compound the triangle index holds the child index, which selects the collider. A
        // standalone mesh reports a real triangle number there, so index 0 is passed for it below.
        int index = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* collider = body->ColliderAt(body->rigid ? index : 0);
        if (collider && (_hitTriggers || !collider->IsTrigger())) {
            btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                  : result.m_collisionObject->getWorldTransform().getBasis() *
                                                        result.m_hitNormalLocal;
            m_collisionObject = result.m_collisionObject;
            Keep(result.m_hitFraction, ToGlm(normal.normalized()), collider);
        }
        // Collecting every hit, the ray is never narrowed, so every crossing keeps coming.
        return m_closestHitFraction;
    }

    std::vector<RawHit> hits;
    std::optional<RawHit> nearest;

private:
    // Where the ray enters the sphere; a ray that starts inside does not hit it, as with other shapes.
    void SphereHit(const btCollisionObject& object, Collider* collider) const {
        const auto& sphere = static_cast<const btSphereShape&>(*object.getCollisionShape());
        glm::vec3 center = ToGlm(object.getWorldTransform().getOrigin());
        float radius = sphere.getRadius();
        glm::vec3 m = _origin - center;
        // Solves t² + 2bt + c = 0 for the distance along the unit direction. From the origin along
        // +z to a sphere of radius 1 at z = 5: b = -5, c = 24, the discriminant is 1 and t = 5 - 1
        // = 4, with normal (0, 0, -1).
        float b = glm::dot(m, _unit);
        float c = glm::dot(m, m) - radius * radius;
        float discriminant = b * b - c;
        // In order: the ray starts inside or on the sphere, points away from it, or passes beside
        // it.
        if (c <= 0.0f || b > 0.0f || discriminant < 0.0f) {
            return;
        }
        float t = -b - std::sqrt(discriminant);
        if (t < 0.0f || t > _length) {
            return;
        }
        glm::vec3 normal = radius > 0.0f ? (m + _unit * t) / radius : -_unit;
        // Bullet asks needsCollision on a const callback; what it collects is still this callback's own.
        const_cast<RayHitsCallback*>(this)->Keep(t / _length, normal, collider);
    }

    // Stores fractions of the ray's length, the unit Bullet uses, so sphere hits and Bullet's own
    // hits can be compared. Of two equally near hits the first one stays.
    void Keep(float fraction, const glm::vec3& normal, Collider* collider) {
        if (!_nearestOnly) {
            hits.push_back({fraction, normal, collider});
            return;
        }
        if (!nearest || fraction < nearest->fraction) {
            nearest = RawHit{fraction, normal, collider};
            m_closestHitFraction = std::min(m_closestHitFraction, fraction);
        }
    }

    glm::vec3 _origin;
    glm::vec3 _unit;
    float _length;
    std::uint32_t _mask;
    bool _hitTriggers;
    bool _nearestOnly;
};

} // namespace

PhysicsSystem::PhysicsSystem() : _impl(std::make_unique<Impl>()) {}

// The bodies are declared after the world in Impl and would be freed before it, while the world
// still points to them; clearing first takes them out in the right order.
PhysicsSystem::~PhysicsSystem() {
    _impl->Clear();
}

void PhysicsSystem::FixedStep(Engine& /*engine*/, double fixedDeltaSeconds) {
    Step(fixedDeltaSeconds);
}

// Unregisters everything the object had in one go, without the rebuild bookkeeping of the Remove
// methods. The entry is erased last because the loop reads from it.
void PhysicsSystem::OnObjectDestroyed(Engine& /*engine*/, GameObject& object) {
    auto it = _impl->entries.find(&object);
    if (it == _impl->entries.end()) {
        return;
    }
    ObjectEntry& entry = *it->second;
    _impl->DestroyBodies(entry);
    for (Collider* c : entry.colliders) {
        c->_physics = nullptr;
        _impl->colliders.erase(c);
        _impl->ForgetPairsOf(c);
    }
    if (entry.rigidbody) {
        entry.rigidbody->_physics = nullptr;
        _impl->rigidbodies.erase(entry.rigidbody);
    }
    _impl->entries.erase(it);
}

void PhysicsSystem::Shutdown(Engine& /*engine*/) {
    _impl->Clear();
}

void PhysicsSystem::Step(double seconds) {
    _impl->Sync();
    if (seconds > 0.0) {
        // With zero substeps Bullet advances by exactly the time given, in one step, and does not
        // split or interpolate it; the caller is expected to supply a fixed step.
        _impl->world.stepSimulation(static_cast<btScalar>(seconds), 0);
    }
    _impl->WriteBack();
    _impl->RaiseTriggerEnters();
}

namespace {

// A ray the physics can cast: from a finite origin along a non-zero direction, within a positive distance.
struct RaySpan {
    glm::vec3 unit;
    float reach;
};

// Normalises the direction and caps the distance, so an infinite maxDistance becomes
// MAX_RAY_DISTANCE. Direction (0, 3, 4) gives unit (0, 0.6, 0.8).
std::optional<RaySpan> SpanOf(const glm::vec3& origin, const glm::vec3& direction, float maxDistance) {
    float length = glm::length(direction);
    bool finiteOrigin = std::isfinite(origin.x) && std::isfinite(origin.y) && std::isfinite(origin.z);
    // The negated comparisons also reject NaN, which a plain <= 0 test would let through.
    if (!finiteOrigin || !(length > 0.0f) || !std::isfinite(length) || !(maxDistance > 0.0f)) {
        return std::nullopt;
    }
    return RaySpan{direction / length, std::min(maxDistance, PhysicsSystem::MAX_RAY_DISTANCE)};
}

RaycastHit HitOf(const glm::vec3& origin, const RaySpan& span, const RayHitsCallback::RawHit& raw) {
    float distance = raw.fraction * span.reach;
    return {origin + span.unit * distance, raw.normal, distance, raw.collider};
}

} // namespace

// Returns up to maxHits hits, nearest first, and nothing for an invalid ray or a maxHits of zero
// or less. Each crossing counts, so one mesh can appear several times.
std::vector<RaycastHit> PhysicsSystem::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                  float maxDistance, std::uint32_t layerMask, int maxHits,
                                                  QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> result;
    auto span = SpanOf(origin, direction, maxDistance);
    if (maxHits <= 0 || !span) {
        return result;
    }
    // The nearest-only ray is narrowed as it goes, which is cheaper than collecting every hit to
    // keep one.
    if (maxHits == 1) {
        if (auto hit = Raycast(origin, direction, maxDistance, layerMask, triggers)) {
            result.push_back(*hit);
        }
        return result;
    }
    _impl->Sync();
    RayHitsCallback callback(origin, span->unit, span->reach, layerMask,
                             triggers == QueryTriggerInteraction::COLLIDE, false);
    _impl->world.rayTest(ToBullet(origin), ToBullet(origin + span->unit * span->reach), callback);

    auto& hits = callback.hits;
    auto nearer = [](const RayHitsCallback::RawHit& a, const RayHitsCallback::RawHit& b) {
        return a.fraction < b.fraction;
    };
    // Only the hits to be returned get sorted: with 50 crossings and a maxHits of 4, the 4 nearest
    // are put in order and the rest ignored.
    std::size_t kept = std::min(hits.size(), static_cast<std::size_t>(maxHits));
    std::partial_sort(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(kept), hits.end(), nearer);
    result.reserve(kept);
    for (std::size_t i = 0; i < kept; ++i) {
        result.push_back(HitOf(origin, *span, hits[i]));
    }
    return result;
}

std::optional<RaycastHit> PhysicsSystem::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance, std::uint32_t layerMask,
                                                 QueryTriggerInteraction triggers) {
    auto span = SpanOf(origin, direction, maxDistance);
    if (!span) {
        return std::nullopt;
    }
    _impl->Sync();
    RayHitsCallback callback(origin, span->unit, span->reach, layerMask,
                             triggers == QueryTriggerInteraction::COLLIDE, true);
    _impl->world.rayTest(ToBullet(origin), ToBullet(origin + span->unit * span->reach), callback);
    if (!callback.nearest) {
        return std::nullopt;
    }
    return HitOf(origin, *span, *callback.nearest);
}

glm::vec3 PhysicsSystem::Gravity() const {
    return ToGlm(_impl->world.getGravity());
}

void PhysicsSystem::SetGravity(const glm::vec3& gravity) {
    _impl->world.setGravity(ToBullet(gravity));
    // Bodies take the world gravity when added; rebuild them so existing ones follow.
    for (auto& [object, entry] : _impl->entries) {
        entry->dirty = true;
    }
    // Needed along with the dirty flags, which Sync looks at only when a counter has changed.
    ++_impl->changes;
}

// Only records the collider; its shape is built by the next Sync, so several changes in a row cost
// one rebuild. Adding it twice has no effect.
void PhysicsSystem::AddCollider(Collider& collider) {
    if (_impl->colliders.count(&collider)) {
        return;
    }
    ObjectEntry& entry = _impl->EntryFor(collider.gameObject());
    entry.colliders.push_back(&collider);
    entry.dirty = true;
    ++_impl->changes;
    _impl->colliders[&collider] = &entry;
}

void PhysicsSystem::RemoveCollider(Collider& collider) {
    auto it = _impl->colliders.find(&collider);
    if (it == _impl->colliders.end()) {
        return;
    }
    ObjectEntry& entry = *it->second;
    _impl->colliders.erase(it);
    _impl->ForgetPairsOf(&collider);
    // The bodies hold raw pointers to the collider, so they go before it leaves the list.
    // Colliders that remain get new bodies at the next Sync.
    _impl->DestroyBodies(entry);
    std::erase(entry.colliders, &collider);
    _impl->DropIfEmpty(entry);
}

void PhysicsSystem::AddRigidbody(Rigidbody& body) {
    if (_impl->rigidbodies.count(&body)) {
        return;
    }
    ObjectEntry& entry = _impl->EntryFor(body.gameObject());
    if (entry.rigidbody && entry.rigidbody != &body) {
        throw std::logic_error("An object can have only one Rigidbody: " + body.gameObject().Name());
    }
    // The colliders were built as standalone objects and have to be regrouped around the new
    // rigidbody, so the old bodies are dropped now.
    _impl->DestroyBodies(entry);
    entry.rigidbody = &body;
    _impl->rigidbodies[&body] = &entry;
}

void PhysicsSystem::RemoveRigidbody(Rigidbody& body) {
    auto it = _impl->rigidbodies.find(&body);
    if (it == _impl->rigidbodies.end()) {
        return;
    }
    ObjectEntry& entry = *it->second;
    _impl->rigidbodies.erase(it);
    // Must run while entry.rigidbody is still set, as it saves the speed to that component and
    // clears its body pointer.
    _impl->DestroyBodies(entry);
    entry.rigidbody = nullptr;
    _impl->DropIfEmpty(entry);
}

// Removes the bodies at once instead of only setting the flag; the next Sync builds them again. An
// object the physics does not hold is ignored.
void PhysicsSystem::MarkDirty(GameObject& object) {
    auto it = _impl->entries.find(&object);
    if (it != _impl->entries.end()) {
        _impl->DestroyBodies(*it->second);
    }
}

} // namespace engine
