/*
 * Moves widgets between old and new frames, alphas, scales and rotations. A setter passes its
 * target to the shared Animator, which shows it at once or, while animate() is running its
 * changes, records a track from the presently shown value to the target. A timer tick blends the
 * tracks by their block's clock times, drops those that are done and then runs completions of
 * ended blocks. The target of alpha, scale and rotation is kept as a property on the widget, while
 * a frame's target lives in its track until that ends.
 */
#include "platform/ui/ViewAnimation.h"

#include "platform/ui/ViewLayerEffect.h"
#include "platform/app/Clock.h"
#include "platform/app/Timer.h"

#include <QEasingCurve>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <memory>
#include <vector>

namespace platform {

namespace {

const char* const kAlpha = "platform.alpha";
const char* const kScale = "platform.scale";
const char* const kRotation = "platform.rotation";
// Present just while alpha is 0; holds the mouse setting to put back later.
const char* const kTapsBeforeAlpha = "platform.tapsBeforeAlpha";
constexpr double kTickSeconds = 1.0 / 60.0;

enum class Channel { Frame, Alpha, Scale, Rotation };

// The Frame channel uses rect, the others use number; the unused half stays at its default.
struct Value
{
    QRectF rect;
    qreal number = 0;
};

// Shared by its tracks and by the Animator's block list, so it outlives tracks that are replaced
// or removed early. Any one of those tracks can turn finished false for the whole block.
struct Block
{
    qint64 startMs = 0;
    qint64 durationMs = 0;
    QEasingCurve curve;
    std::function<void(bool)> completion;
    bool finished = true;
};

struct Track
{
    // Turns null when the widget is destroyed, which tick() takes as the sign to drop the track.
    QPointer<QWidget> view;
    Channel channel;
    Value from;
    Value to;
    std::shared_ptr<Block> block;
};

qint64 nowMs()
{
    return Clock::now().toMSecsSinceEpoch();
}

// Gives null for a widget without an effect and for one whose effect is of another type;
// presented() then reads identity values.
ViewLayerEffect* layerOf(const QWidget* view)
{
    return qobject_cast<ViewLayerEffect*>(view->graphicsEffect());
}

qreal storedNumber(const QWidget* view, const char* name, qreal fallback)
{
    const QVariant value = view->property(name);
    return value.isValid() ? value.toDouble() : fallback;
}

// What the screen shows now.
Value presented(const QWidget* view, Channel channel)
{
    Value value;
    const ViewLayerEffect* layer = layerOf(view);
    switch (channel) {
    case Channel::Frame: value.rect = view->geometry(); break;
    case Channel::Alpha: value.number = layer ? layer->opacity() : 1.0; break;
    case Channel::Scale: value.number = layer ? layer->scale() : 1.0; break;
    case Channel::Rotation: value.number = layer ? layer->rotation() : 0.0; break;
    }
    return value;
}

void present(QWidget* view, Channel channel, const Value& value)
{
    if (channel == Channel::Frame) {
        const QRectF& r = value.rect;
        // The rounded geometry isn't fed back into the track, so rounding errors don't add up from
        // tick to tick.
        view->setGeometry(qRound(r.x()), qRound(r.y()), qRound(r.width()), qRound(r.height()));
        return;
    }
    ViewLayerEffect* layer = layerOf(view);
    if (!layer) {
        layer = new ViewLayerEffect(view);
        view->setGraphicsEffect(layer);
    }
    switch (channel) {
    case Channel::Alpha: layer->setOpacity(value.number); break;
    case Channel::Scale: layer->setScale(value.number); break;
    case Channel::Rotation: layer->setRotation(value.number); break;
    case Channel::Frame: break;
    }
    // Qt deletes the removed effect. presented() reads a missing layer as alpha 1, scale 1 and
    // rotation 0, so nothing is lost.
    if (layer->isIdentity())
        view->setGraphicsEffect(nullptr);
}

Value between(const Value& from, const Value& to, qreal progress)
{
    // Linear blend: from 10 to 30 at progress 0.25 gives 10 + 20 * 0.25 = 15.
    auto mix = [progress](qreal a, qreal b) { return a + (b - a) * progress; };
    Value value;
    value.rect = QRectF(mix(from.rect.x(), to.rect.x()), mix(from.rect.y(), to.rect.y()),
                        mix(from.rect.width(), to.rect.width()), mix(from.rect.height(), to.rect.height()));
    value.number = mix(from.number, to.number);
    return value;
}

class Animator
{
public:
    // Never destroyed: blocks may still be pending when the app's statics go.
    static Animator& instance()
    {
        static Animator* animator = new Animator;
        return *animator;
    }

    // The block whose changes are running now; null outside animate(), which is how change() tells
    // the two cases apart.
    std::shared_ptr<Block> recording;

    void addBlock(const std::shared_ptr<Block>& block)
    {
        m_blocks.push_back(block);
        if (!m_tick.isValid())
            m_tick = Timer::scheduled(kTickSeconds, true, [this] { tick(); });
    }

    // Records a change: animated inside a block, at once outside.
    void change(QWidget* view, Channel channel, const Value& to)
    {
        // Starting from what is on screen, not from the old target, lets a change in mid-animation
        // carry on without a jump.
        const Value from = presented(view, channel);
        // A view has at most one track per channel, so the newest change wins. Replacing a track
        // from inside a block leaves the old block's finished flag alone; a plain change outside a
        // block clears it.
        dropTrack(view, channel, !recording);
        if (recording) {
            m_tracks.push_back(Track{view, channel, from, to, recording});
            // With no duration and no delay the new value shows now instead of at the next tick.
            // The track still stays until that tick.
            if (recording->durationMs == 0 && recording->startMs <= nowMs())
                present(view, channel, to);
        } else {
            present(view, channel, to);
        }
    }

    const Track* track(const QWidget* view, Channel channel) const
    {
        for (const Track& track : m_tracks) {
            if (track.view == view && track.channel == channel)
                return &track;
        }
        return nullptr;
    }

    // The blocks stay in m_blocks, so their completions still wait for the normal end time.
    void finishTracks(QWidget* view)
    {
        for (auto it = m_tracks.begin(); it != m_tracks.end();) {
            if (it->view == view) {
                it->block->finished = false;
                present(view, it->channel, it->to);
                it = m_tracks.erase(it);
            } else {
                ++it;
            }
        }
    }

private:
    void dropTrack(const QWidget* view, Channel channel, bool interrupted)
    {
        for (auto it = m_tracks.begin(); it != m_tracks.end(); ++it) {
            if (it->view == view && it->channel == channel) {
                if (interrupted)
                    it->block->finished = false;
                m_tracks.erase(it);
                return;
            }
        }
    }

    void tick()
    {
        const qint64 now = nowMs();
        for (auto it = m_tracks.begin(); it != m_tracks.end();) {
            const Block& block = *it->block;
            if (!it->view) {
                it = m_tracks.erase(it);
                continue;
            }
            if (now < block.startMs) {
                ++it;
                continue;
            }
            // Started at 1000 ms with 400 ms to run, at 1100 ms t is 0.25; the ease-in-out curve
            // turns that into 0.125, so alpha going from 1 to 0 shows 0.875. A zero duration goes
            // straight to 1 and avoids dividing by zero.
            const qreal t = block.durationMs > 0 ? qMin(1.0, qreal(now - block.startMs) / block.durationMs) : 1.0;
            present(it->view, it->channel, between(it->from, it->to, block.curve.valueForProgress(t)));
            it = t >= 1.0 ? m_tracks.erase(it) : it + 1;
        }

        // Ended blocks leave the list, and an idle timer stops, before completions run. A
        // completion may call animate(), which adds to m_blocks and must be able to start a fresh
        // timer.
        std::vector<std::shared_ptr<Block>> ended;
        for (auto it = m_blocks.begin(); it != m_blocks.end();) {
            // Uses the same now as the loop above, so a block's own tracks have reached t = 1 and
            // are gone before its completion runs.
            if ((*it)->startMs + (*it)->durationMs <= now) {
                ended.push_back(*it);
                it = m_blocks.erase(it);
            } else {
                ++it;
            }
        }
        if (m_blocks.empty())
            m_tick.invalidate();
        for (const auto& block : ended) {
            if (block->completion)
                block->completion(block->finished);
        }
    }

    std::vector<Track> m_tracks;
    std::vector<std::shared_ptr<Block>> m_blocks;
    Timer m_tick;
};

void changeNumber(QWidget* view, Channel channel, const char* name, qreal number)
{
    view->setProperty(name, number);
    Value value;
    value.number = number;
    Animator::instance().change(view, channel, value);
}

} // namespace

void ViewAnimation::animate(double duration, const std::function<void()>& changes,
                            std::function<void(bool)> completion, Curve curve, double delay)
{
    auto block = std::make_shared<Block>();
    // A delay of 0.25 becomes 250 ms; negative delays and durations count as 0.
    block->startMs = nowMs() + qMax<qint64>(0, qRound64(delay * 1000.0));
    block->durationMs = qMax<qint64>(0, qRound64(duration * 1000.0));
    block->curve = QEasingCurve(curve == Curve::Linear ? QEasingCurve::Linear : QEasingCurve::InOutQuad);
    block->completion = std::move(completion);

    Animator& animator = Animator::instance();
    // Keeps the outer block so that calls can nest: changes made after an inner animate() returns
    // belong to the outer one again.
    const std::shared_ptr<Block> outer = animator.recording;
    animator.recording = block;
    if (changes)
        changes();
    animator.recording = outer;
    // Added even when nothing changed, so completion still runs after the delay and duration.
    animator.addBlock(block);
}

QRect ViewAnimation::frame(const QWidget* view)
{
    if (const Track* track = Animator::instance().track(view, Channel::Frame))
        return track->to.rect.toRect();
    return view->geometry();
}

void ViewAnimation::setFrame(QWidget* view, const QRect& frame)
{
    Value value;
    value.rect = frame;
    Animator::instance().change(view, Channel::Frame, value);
}

void ViewAnimation::setOrigin(QWidget* view, const QPoint& origin)
{
    // Takes the size from the model frame, so moving a widget during a resize keeps the size it
    // was heading for.
    setFrame(view, QRect(origin, frame(view).size()));
}

qreal ViewAnimation::alpha(const QWidget* view)
{
    return storedNumber(view, kAlpha, 1.0);
}

void ViewAnimation::setAlpha(QWidget* view, qreal alpha)
{
    alpha = qBound(0.0, alpha, 1.0);
    changeNumber(view, Channel::Alpha, kAlpha, alpha);
    // Taps follow the model value, as hit-testing does on the device: at
    // alpha 0 they pass through at once, also while a fade is still shown.
    // The view's own setting comes back after.
    const bool off = alpha <= 0.0;
    // Valid just while taps are off. Setting alpha 0 twice therefore doesn't save the forced
    // setting over the widget's own.
    const QVariant before = view->property(kTapsBeforeAlpha);
    if (off && !before.isValid()) {
        view->setProperty(kTapsBeforeAlpha, view->testAttribute(Qt::WA_TransparentForMouseEvents));
        view->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    } else if (!off && before.isValid()) {
        view->setAttribute(Qt::WA_TransparentForMouseEvents, before.toBool());
        view->setProperty(kTapsBeforeAlpha, QVariant());
    }
}

qreal ViewAnimation::scale(const QWidget* view)
{
    return storedNumber(view, kScale, 1.0);
}

void ViewAnimation::setScale(QWidget* view, qreal scale)
{
    changeNumber(view, Channel::Scale, kScale, scale);
}

qreal ViewAnimation::rotation(const QWidget* view)
{
    return storedNumber(view, kRotation, 0.0);
}

// Angles blend as plain numbers: going from 350 to 10 turns back through 340 degrees, not forward
// through 20.
void ViewAnimation::setRotation(QWidget* view, qreal degrees)
{
    changeNumber(view, Channel::Rotation, kRotation, degrees);
}

// True during a block's delay too, since its tracks exist from the moment they are recorded.
bool ViewAnimation::isAnimating(const QWidget* view)
{
    Animator& animator = Animator::instance();
    for (Channel channel : {Channel::Frame, Channel::Alpha, Channel::Scale, Channel::Rotation}) {
        if (animator.track(view, channel))
            return true;
    }
    return false;
}

void ViewAnimation::removeAllAnimations(QWidget* view)
{
    Animator::instance().finishTracks(view);
}

} // namespace platform
