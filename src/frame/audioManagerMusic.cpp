// The audio manager's music: one track at a time, on one of two channels so that tracks can cross-fade.
#include <utility>

#include "frame/audioManager.h"
#include "settings.h"

namespace zelkor {

void AudioManager::setMusicVolume(double volume) {
    musicVolume_ = volume;
    g_audio->setVolume(musicChannel_, volume);
}

void AudioManager::playStream(std::string_view path, StreamOptions options) {
    if (!g_music) return;
    if (stream_ && track_ == path) {
        if (options.rewind) g_audio->rewind(musicChannel_);
        return;
    }

    track_ = std::string(path);
    if (stream_ && g_audio->isActive(musicChannel_)) {
        g_audio->fadeOut(musicChannel_, options.crossFade ? options.fadeIn : options.fadeOut);
        if (!options.crossFade) {
            queued_ = {*track_, options};
            return;
        }
        musicChannel_ = musicChannel_ % MUSIC_CHANNELS + 1;
    }
    if (!startStream(*track_, options)) {
        print(unloadable(*track_, "could not load audio " + *track_));
        track_.reset();
    }
}

void AudioManager::stopStream(StreamOptions options) {
    if (!g_music || !stream_) return;
    g_audio->fadeOut(musicChannel_, options.fadeOut);
    stream_.reset();
    track_.reset();
}

void AudioManager::suspendStream() {
    if (g_music && track_) silenceMusic();
}

void AudioManager::resumeStream() {
    if (!g_music || !track_) return;
    silenceMusic();
    startStream(*track_, {});
}

bool AudioManager::startStream(std::string_view path, const StreamOptions& options) {
    queued_.reset();
    stream_ = g_audio->loadStream(path);
    if (!stream_) return false;

    // An earlier track may still be fading out here, and a busy channel would refuse the new one.
    g_audio->stop(musicChannel_);
    g_audio->setVolume(musicChannel_, musicVolume_);
    const auto onComplete = [self = Ref(this)] {
        if (self) self->playQueuedTrack();
    };
    g_audio->play(stream_, {options.loops, musicChannel_, options.fadeIn, onComplete});
    return true;
}

void AudioManager::playQueuedTrack() {
    // The track that ended may be the old half of a cross-fade, which is not the one that the queue waits for.
    if (!queued_ || g_audio->isActive(musicChannel_)) return;
    const QueuedTrack next = *std::exchange(queued_, std::nullopt);
    stream_.reset();
    playStream(next.path, next.options);
}

// A queued track is already the current one, so dropping the queue loses nothing.
void AudioManager::silenceMusic() {
    for (int channel = 1; channel <= MUSIC_CHANNELS; ++channel) g_audio->stop(channel);
    stream_.reset();
    queued_.reset();
    musicChannel_ = 1;
}

}  // namespace zelkor
