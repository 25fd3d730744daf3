#include "engine/physics/BulletWorld.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>

#include "engine/physics/FixedSet.h"
#include "engine/physics/PairCache.h"
#include "engine/physics/PairRules.h"
#include "engine/physics/PhysicsSlots.h"

namespace engine {

namespace {

constexpr int kAllGroups = -1;

// Trigger pairs get no contact response; their overlap is measured separately. Debris pairs made
// before a body was marked as debris stay in the broadphase, but get no contacts either.
void SkipPairsWithoutContacts(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  const auto& a = *static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto& b = *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (IsTrigger(a) || IsTrigger(b) || DebrisPair(a, b)) return;
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

}  // namespace

struct BulletWorld::PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
      return false;
    const auto& a = *static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto& b = *static_cast<const btCollisionObject*>(p1->m_clientObject);
    if (OwnerOf(a) == OwnerOf(b) || DebrisPair(a, b)) return false;
    return IsTrigger(a) || IsTrigger(b) || IsDynamic(a) || IsDynamic(b);
  }
};

namespace {

// Bullet's default pools hold 4,096 contact manifolds and as many collision algorithms, several
// megabytes written at start-up; a level has a few moving bodies, and a pool that runs out hands
// out heap blocks instead.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 64;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
  return info;
}

}  // namespace

BulletWorld::BulletWorld(btVector3 gravity)
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>(SmallPools())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      pairs_(std::make_unique<PairCache>()),
      broadphase_(std::make_unique<btDbvtBroadphase>(pairs_.get())),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      ghostPairs_(std::make_unique<btGhostPairCallback>()),
      filter_(std::make_unique<PairFilter>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
  world_->setGravity(gravity);
  // Fixed objects are moved by hand (Add, and updateSingleAabb by the world), so the per-step
  // AABB pass only needs the moving bodies.
  world_->setForceUpdateAllAabbs(false);
  // The fixed set is the level's cubes, which never move: re-balancing 1% of it in every step
  // (Bullet's default) costs more than all the rest of a big level's step.
  broadphase_->m_fupdates = 0;
  // A moving proxy's box in the tree reaches ahead along its motion (4 times its last move), so
  // that falling debris leaves its box, and is paired against the trees again, every few steps
  // instead of every step. The narrowphase and the trigger tests decide on the exact shapes.
  broadphase_->m_prediction = 4.0f;
  dispatcher_->setNearCallback(SkipPairsWithoutContacts);
  broadphase_->getOverlappingPairCache()->setInternalGhostPairCallback(ghostPairs_.get());
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
}

BulletWorld::~BulletWorld() = default;

// The world walks its object list in every step (activation, islands, bounding boxes, kinematic
// state), which would make a level's idle cubes cost each step. A fixed object or a trigger
// therefore lives in the broadphase alone, as the world would put it there: its pairs, contacts,
// overlap tests and bounding-box updates all go through the broadphase.
void BulletWorld::Add(btCollisionObject& object, int group) {
  btVector3 low, high;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
  object.setBroadphaseHandle(broadphase_->createProxy(low, high, object.getCollisionShape()->getShapeType(), &object,
                                                      group, kAllGroups, dispatcher_.get()));
  SettleInFixedSet(*broadphase_, *object.getBroadphaseHandle());
}

// Debris takes off at once, while the new body is still in the cache; the next step's landing
// check sends it into the world if something solid is near.
void BulletWorld::Add(btRigidBody& body, int group) {
  if (DebrisFlight::MayFly(body))
    flight_.Add(body, group, world_->getGravity());
  else
    waiting_.emplace_back(&body, group);
}

namespace {

// Pairs every two leaves whose boxes meet, as the broadphase would one by one.
struct PairLeaves : btDbvt::ICollide {
  explicit PairLeaves(btOverlappingPairCache& pairs) : pairs(pairs) {}
  void Process(const btDbvtNode* a, const btDbvtNode* b) override {
    if (a != b) pairs.addOverlappingPair(static_cast<btDbvtProxy*>(a->data), static_cast<btDbvtProxy*>(b->data));
  }
  btOverlappingPairCache& pairs;
};

}  // namespace

// The bodies go into the moving tree first and are paired afterwards, tree against tree: for a
// loss's thousands, one walk instead of one from the root for each.
void BulletWorld::AddWaitingBodies() {
  if (waiting_.empty()) return;
  broadphase_->m_deferedcollide = true;
  for (const auto& [body, group] : waiting_) {
    world_->addRigidBody(body, group, kAllGroups);
    if (!body->isStaticOrKinematicObject()) ++dynamicBodies_;
  }
  broadphase_->m_deferedcollide = false;
  waiting_.clear();
  PairLeaves pairing(*broadphase_->getOverlappingPairCache());
  btDbvt& moving = broadphase_->m_sets[0];
  moving.collideTTpersistentStack(moving.m_root, broadphase_->m_sets[1].m_root, pairing);
  moving.collideTTpersistentStack(moving.m_root, moving.m_root, pairing);
}

// A waiting body that became debris takes off before the landing check, so that a piece next to
// something solid enters the world before its first step.
void BulletWorld::Step(btScalar seconds, const std::function<void(BodySlot&)>& land) {
  retired_.TakeOut(*broadphase_);
  for (BodySlot* slot : flight_.TakeBareLanding(*broadphase_, seconds)) land(*slot);
  std::erase_if(waiting_, [this](const auto& entry) {
    if (!DebrisFlight::MayFly(*entry.first)) return false;
    flight_.Add(*entry.first, entry.second, world_->getGravity());
    return true;
  });
  for (const DebrisFlight::Flown& landing : flight_.TakeLanding(*broadphase_, seconds))
    waiting_.emplace_back(landing.body, landing.group);
  AddWaitingBodies();
  if (dynamicBodies_ > 0)
    world_->stepSimulation(seconds, /*maxSubSteps=*/0, seconds);
  else
    // The broadphase still tidies its pairs and trees as a step would: leaving that out when it
    // had seen no move changed the step in which a lasting trigger overlap was found.
    broadphase_->calculateOverlappingPairs(dispatcher_.get());
  flight_.Fly(seconds);
}

void BulletWorld::UpdateBounds(btCollisionObject& object) {
  if (object.getBroadphaseHandle()) world_->updateSingleAabb(&object);
}

void BulletWorld::Remove(btCollisionObject& object) {
  if (btRigidBody* body = btRigidBody::upcast(&object)) {
    if (!flight_.Remove(*body) &&
        std::erase_if(waiting_, [body](const auto& entry) { return entry.first == body; }) == 0) {
      world_->removeRigidBody(body);
      if (!body->isStaticOrKinematicObject()) --dynamicBodies_;
    }
    return;
  }
  btBroadphaseProxy* proxy = object.getBroadphaseHandle();
  if (!proxy) return;
  object.setBroadphaseHandle(nullptr);
  if (static_cast<btDbvtProxy*>(proxy)->stage != btDbvtBroadphase::STAGECOUNT) {
    broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(proxy, dispatcher_.get());
    broadphase_->destroyProxy(proxy, dispatcher_.get());
    return;
  }
  broadphase_->getOverlappingPairCache()->removeOverlappingPairsContainingProxy(proxy, dispatcher_.get());
  retired_.Retire(*proxy);
}

}  // namespace engine
