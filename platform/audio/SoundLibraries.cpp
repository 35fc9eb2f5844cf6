/*
 * Defines functions under the names of the FluidSynth, libsndfile, PulseAudio and ALSA calls that
 * the sound code makes, so that code uses the ordinary headers while the real libraries are opened
 * at run time. A forwarder looks up its name through Resolve on its first call and keeps the
 * pointer in a static. Resolve goes through Load, which opens the libraries once for the whole
 * process. Loading is all or nothing: one library that does not open turns off the forwarders of
 * the other three as well. SoundLibrariesLoaded reports that outcome, which a forwarder's zero
 * result cannot show.
 */
#include "platform/audio/SoundLibraries.h"

#include <alsa/asoundlib.h>
#include <dlfcn.h>
#include <fluidsynth.h>
#include <pulse/pulseaudio.h>
#include <sndfile.h>

#include <array>
#include <mutex>

namespace platform::audio {
namespace {

// The dlopen handles, in the order of the names in Load. The array is written only inside Load's
// call_once and read only after it, so it needs no lock of its own. No handle is ever given to
// dlclose: the forwarders keep raw function pointers in statics, and unloading a library would
// leave those pointing at unmapped code.
std::array<void*, 4>& Handles() {
  static std::array<void*, 4> handles{};
  return handles;
}

// Opens the libraries on the first call and answers from the stored result afterwards. A failure
// is final for the process: there is no second attempt, so a library installed while the program
// runs is not picked up until the next start.
bool Load() {
  static std::once_flag once;
  static bool loaded = false;
  // A forwarder can be the first caller on any thread, so several threads may arrive here
  // together. call_once lets one do the loading and holds the others until it is done; they then
  // see the filled handles and the final value of loaded, without further locking.
  std::call_once(once, [] {
    // The number of names must equal the size of the array in Handles, because the loop below is
    // bounded by that size. A fifth name with the size left at 4 would never be opened, and a size
    // of 5 with four names would read past the end of this list.
    const char* names[] = {TQ_FLUIDSYNTH_SONAME, TQ_SNDFILE_SONAME, TQ_PULSE_SONAME,
                           TQ_ALSA_SONAME};
    // Starts as true and is cleared by any failure. If only the second library fails, the handles
    // are {h0, null, h2, h3} and the result is false, although three libraries are open.
    loaded = true;
    for (std::size_t i = 0; i < Handles().size(); ++i) {
      // RTLD_NOW binds the library's functions at once, so an unresolved one makes dlopen fail
      // here, where it is noticed, instead of ending the program at a later call. RTLD_LOCAL keeps
      // the library's symbols out of the global scope, where they could satisfy references from
      // libraries loaded later; the forwarders do not need them there, since they ask by handle.
      Handles()[i] = dlopen(names[i], RTLD_NOW | RTLD_LOCAL);
      if (!Handles()[i]) loaded = false;
    }
  });
  return loaded;
}

// Finds a library function by name, or gives null when the libraries are not all loaded or none of
// them has it. The caller must cast the result to the function's exact type, as dlsym knows
// nothing of signatures. The forwarders store even a null result, so a name that is not found once
// stays a call without effect.
void* Resolve(const char* name) {
  // This test also keeps null handles away from dlsym. With glibc a null handle means
  // RTLD_DEFAULT, a search of the global scope, which could return the forwarder of that very
  // name; it would then call itself without end.
  if (!Load()) return nullptr;
  // A search by handle covers that library and the libraries it depends on, but not this program,
  // so it passes over the forwarder of the same name. The first match wins. A function may
  // therefore be found through an earlier handle than that of its own library, when the earlier
  // one depends on it.
  for (void* h : Handles())
    if (void* f = dlsym(h, name)) return f;
  return nullptr;
}

// The result of a forwarder that has no function to call: 0 for numbers, null for pointers, and
// the enumerator with value 0 for enums. For example, pa_context_get_state then answers
// PA_CONTEXT_UNCONNECTED, so a context does not appear ready.
template <class R>
R Nothing() {
  // For void the body is empty. That lets the macro use the single form "return Nothing<R>()" for
  // every function, since a void function may return a void expression.
  if constexpr (!std::is_void_v<R>) return R{};
}

}  // namespace

// Whichever comes first, this call or a forwarder, pays for the loading on its own thread. Ask
// here before using the forwarders: without the libraries snd_pcm_open returns 0, which is its
// success code, and leaves the caller's handle pointer unset.
bool SoundLibrariesLoaded() {
  return Load();
}

}  // namespace platform::audio

// Each function of theirs that the sound code calls, forwarded to the loaded library; without
// it, a call does nothing and returns zero. dlsym finds a symbol's default version, the one the
// headers declare (libasound keeps older, hidden versions of some hw_params functions).
#define TQ_FORWARD(R, name, params, args)                                    \
  R name params {                                                            \
    using F = R(*) params;                                                   \
    static const F f = reinterpret_cast<F>(platform::audio::Resolve(#name)); \
    if (!f) return platform::audio::Nothing<R>();                            \
    return f args;                                                           \
  }

extern "C" {
// To use another library function, add a line here with the return type and parameters its header
// declares; with C linkage a different signature conflicts with that declaration and does not
// compile. The parameter and argument lists each stand in parentheses so that their commas do not
// split the macro's arguments. A function without parameters takes (void) and (), as
// new_fluid_settings does. Variadic functions do not fit this scheme, because their extra
// arguments cannot be passed on by name.
TQ_FORWARD(void, delete_fluid_player, (fluid_player_t * a0), (a0))
TQ_FORWARD(void, delete_fluid_settings, (fluid_settings_t * a0), (a0))
TQ_FORWARD(void, delete_fluid_synth, (fluid_synth_t * a0), (a0))
TQ_FORWARD(int, fluid_midi_event_get_channel, (const fluid_midi_event_t* a0), (a0))
TQ_FORWARD(int, fluid_midi_event_get_control, (const fluid_midi_event_t* a0), (a0))
TQ_FORWARD(int, fluid_midi_event_get_key, (const fluid_midi_event_t* a0), (a0))
TQ_FORWARD(int, fluid_midi_event_get_pitch, (const fluid_midi_event_t* a0), (a0))
TQ_FORWARD(int, fluid_midi_event_get_program, (const fluid_midi_event_t* a0), (a0))
TQ_FORWARD(int, fluid_midi_event_get_type, (const fluid_midi_event_t* a0), (a0))
TQ_FORWARD(int, fluid_midi_event_get_value, (const fluid_midi_event_t* a0), (a0))
TQ_FORWARD(int, fluid_midi_event_get_velocity, (const fluid_midi_event_t* a0), (a0))
TQ_FORWARD(int, fluid_player_add_mem, (fluid_player_t * a0, const void* a1, size_t a2),
           (a0, a1, a2))
TQ_FORWARD(int, fluid_player_get_status, (fluid_player_t * a0), (a0))
TQ_FORWARD(int, fluid_player_play, (fluid_player_t * a0), (a0))
TQ_FORWARD(int, fluid_player_set_playback_callback,
           (fluid_player_t * a0, handle_midi_event_func_t a1, void* a2), (a0, a1, a2))
TQ_FORWARD(fluid_log_function_t, fluid_set_log_function,
           (int a0, fluid_log_function_t a1, void* a2), (a0, a1, a2))
TQ_FORWARD(int, fluid_settings_setint, (fluid_settings_t * a0, const char* a1, int a2),
           (a0, a1, a2))
TQ_FORWARD(int, fluid_settings_setnum, (fluid_settings_t * a0, const char* a1, double a2),
           (a0, a1, a2))
TQ_FORWARD(int, fluid_settings_setstr, (fluid_settings_t * a0, const char* a1, const char* a2),
           (a0, a1, a2))
TQ_FORWARD(int, fluid_synth_all_notes_off, (fluid_synth_t * a0, int a1), (a0, a1))
TQ_FORWARD(int, fluid_synth_all_sounds_off, (fluid_synth_t * a0, int a1), (a0, a1))
TQ_FORWARD(int, fluid_synth_bank_select, (fluid_synth_t * a0, int a1, int a2), (a0, a1, a2))
TQ_FORWARD(int, fluid_synth_cc, (fluid_synth_t * a0, int a1, int a2, int a3), (a0, a1, a2, a3))
TQ_FORWARD(int, fluid_synth_channel_pressure, (fluid_synth_t * a0, int a1, int a2), (a0, a1, a2))
TQ_FORWARD(int, fluid_synth_key_pressure, (fluid_synth_t * a0, int a1, int a2, int a3),
           (a0, a1, a2, a3))
TQ_FORWARD(int, fluid_synth_noteoff, (fluid_synth_t * a0, int a1, int a2), (a0, a1, a2))
TQ_FORWARD(int, fluid_synth_noteon, (fluid_synth_t * a0, int a1, int a2, int a3), (a0, a1, a2, a3))
TQ_FORWARD(int, fluid_synth_pitch_bend, (fluid_synth_t * a0, int a1, int a2), (a0, a1, a2))
TQ_FORWARD(int, fluid_synth_process,
           (fluid_synth_t * a0, int a1, int a2, float* a3[], int a4, float* a5[]),
           (a0, a1, a2, a3, a4, a5))
TQ_FORWARD(int, fluid_synth_program_change, (fluid_synth_t * a0, int a1, int a2), (a0, a1, a2))
TQ_FORWARD(int, fluid_synth_set_channel_type, (fluid_synth_t * a0, int a1, int a2), (a0, a1, a2))
TQ_FORWARD(int, fluid_synth_sfload, (fluid_synth_t * a0, const char* a1, int a2), (a0, a1, a2))
TQ_FORWARD(fluid_player_t*, new_fluid_player, (fluid_synth_t * a0), (a0))
TQ_FORWARD(fluid_settings_t*, new_fluid_settings, (void), ())
TQ_FORWARD(fluid_synth_t*, new_fluid_synth, (fluid_settings_t * a0), (a0))
TQ_FORWARD(pa_usec_t, pa_bytes_to_usec, (uint64_t a0, const pa_sample_spec* a1), (a0, a1))
TQ_FORWARD(int, pa_context_connect,
           (pa_context * a0, const char* a1, pa_context_flags_t a2, const pa_spawn_api* a3),
           (a0, a1, a2, a3))
TQ_FORWARD(void, pa_context_disconnect, (pa_context * a0), (a0))
TQ_FORWARD(pa_context_state_t, pa_context_get_state, (const pa_context* a0), (a0))
TQ_FORWARD(pa_context*, pa_context_new, (pa_mainloop_api * a0, const char* a1), (a0, a1))
TQ_FORWARD(void, pa_context_set_state_callback,
           (pa_context * a0, pa_context_notify_cb_t a1, void* a2), (a0, a1, a2))
TQ_FORWARD(void, pa_context_unref, (pa_context * a0), (a0))
TQ_FORWARD(void, pa_operation_unref, (pa_operation * a0), (a0))
TQ_FORWARD(void, pa_proplist_free, (pa_proplist * a0), (a0))
TQ_FORWARD(pa_proplist*, pa_proplist_new, (void), ())
TQ_FORWARD(int, pa_proplist_sets, (pa_proplist * a0, const char* a1, const char* a2), (a0, a1, a2))
TQ_FORWARD(int, pa_stream_begin_write, (pa_stream * a0, void** a1, size_t* a2), (a0, a1, a2))
TQ_FORWARD(int, pa_stream_connect_playback,
           (pa_stream * a0, const char* a1, const pa_buffer_attr* a2, pa_stream_flags_t a3,
            const pa_cvolume* a4, pa_stream* a5),
           (a0, a1, a2, a3, a4, a5))
TQ_FORWARD(pa_operation*, pa_stream_cork,
           (pa_stream * a0, int a1, pa_stream_success_cb_t a2, void* a3), (a0, a1, a2, a3))
TQ_FORWARD(int, pa_stream_disconnect, (pa_stream * a0), (a0))
TQ_FORWARD(pa_operation*, pa_stream_flush, (pa_stream * a0, pa_stream_success_cb_t a1, void* a2),
           (a0, a1, a2))
TQ_FORWARD(const pa_buffer_attr*, pa_stream_get_buffer_attr, (pa_stream * a0), (a0))
TQ_FORWARD(const pa_sample_spec*, pa_stream_get_sample_spec, (pa_stream * a0), (a0))
TQ_FORWARD(pa_stream_state_t, pa_stream_get_state, (const pa_stream* a0), (a0))
TQ_FORWARD(const pa_timing_info*, pa_stream_get_timing_info, (pa_stream * a0), (a0))
TQ_FORWARD(pa_stream*, pa_stream_new_with_proplist,
           (pa_context * a0, const char* a1, const pa_sample_spec* a2, const pa_channel_map* a3,
            pa_proplist* a4),
           (a0, a1, a2, a3, a4))
TQ_FORWARD(pa_operation*, pa_stream_update_timing_info,
           (pa_stream * a0, pa_stream_success_cb_t a1, void* a2), (a0, a1, a2))
TQ_FORWARD(pa_operation*, pa_stream_set_buffer_attr,
           (pa_stream * a0, const pa_buffer_attr* a1, pa_stream_success_cb_t a2, void* a3),
           (a0, a1, a2, a3))
TQ_FORWARD(void, pa_stream_set_state_callback, (pa_stream * a0, pa_stream_notify_cb_t a1, void* a2),
           (a0, a1, a2))
TQ_FORWARD(void, pa_stream_set_underflow_callback,
           (pa_stream * a0, pa_stream_notify_cb_t a1, void* a2), (a0, a1, a2))
TQ_FORWARD(void, pa_stream_set_write_callback,
           (pa_stream * a0, pa_stream_request_cb_t a1, void* a2), (a0, a1, a2))
TQ_FORWARD(void, pa_stream_unref, (pa_stream * a0), (a0))
TQ_FORWARD(size_t, pa_stream_writable_size, (const pa_stream* a0), (a0))
TQ_FORWARD(int, pa_stream_write,
           (pa_stream * a0, const void* a1, size_t a2, pa_free_cb_t a3, int64_t a4,
            pa_seek_mode_t a5),
           (a0, a1, a2, a3, a4, a5))
TQ_FORWARD(void, pa_threaded_mainloop_free, (pa_threaded_mainloop * a0), (a0))
TQ_FORWARD(pa_mainloop_api*, pa_threaded_mainloop_get_api, (pa_threaded_mainloop * a0), (a0))
TQ_FORWARD(void, pa_threaded_mainloop_lock, (pa_threaded_mainloop * a0), (a0))
TQ_FORWARD(pa_threaded_mainloop*, pa_threaded_mainloop_new, (void), ())
TQ_FORWARD(void, pa_threaded_mainloop_set_name, (pa_threaded_mainloop * a0, const char* a1),
           (a0, a1))
TQ_FORWARD(void, pa_threaded_mainloop_signal, (pa_threaded_mainloop * a0, int a1), (a0, a1))
TQ_FORWARD(int, pa_threaded_mainloop_start, (pa_threaded_mainloop * a0), (a0))
TQ_FORWARD(void, pa_threaded_mainloop_stop, (pa_threaded_mainloop * a0), (a0))
TQ_FORWARD(void, pa_threaded_mainloop_unlock, (pa_threaded_mainloop * a0), (a0))
TQ_FORWARD(void, pa_threaded_mainloop_wait, (pa_threaded_mainloop * a0), (a0))
TQ_FORWARD(int, snd_lib_error_set_handler, (snd_lib_error_handler_t a0), (a0))
TQ_FORWARD(int, snd_pcm_close, (snd_pcm_t * a0), (a0))
TQ_FORWARD(int, snd_pcm_drop, (snd_pcm_t * a0), (a0))
TQ_FORWARD(int, snd_pcm_hw_params, (snd_pcm_t * a0, snd_pcm_hw_params_t* a1), (a0, a1))
TQ_FORWARD(int, snd_pcm_hw_params_any, (snd_pcm_t * a0, snd_pcm_hw_params_t* a1), (a0, a1))
TQ_FORWARD(void, snd_pcm_hw_params_free, (snd_pcm_hw_params_t * a0), (a0))
TQ_FORWARD(int, snd_pcm_hw_params_get_buffer_size,
           (const snd_pcm_hw_params_t* a0, snd_pcm_uframes_t* a1), (a0, a1))
TQ_FORWARD(int, snd_pcm_hw_params_get_period_size,
           (const snd_pcm_hw_params_t* a0, snd_pcm_uframes_t* a1, int* a2), (a0, a1, a2))
TQ_FORWARD(int, snd_pcm_hw_params_malloc, (snd_pcm_hw_params_t * *a0), (a0))
TQ_FORWARD(int, snd_pcm_hw_params_set_access,
           (snd_pcm_t * a0, snd_pcm_hw_params_t* a1, snd_pcm_access_t a2), (a0, a1, a2))
TQ_FORWARD(int, snd_pcm_hw_params_set_buffer_size_near,
           (snd_pcm_t * a0, snd_pcm_hw_params_t* a1, snd_pcm_uframes_t* a2), (a0, a1, a2))
TQ_FORWARD(int, snd_pcm_hw_params_set_channels,
           (snd_pcm_t * a0, snd_pcm_hw_params_t* a1, unsigned int a2), (a0, a1, a2))
TQ_FORWARD(int, snd_pcm_hw_params_set_format,
           (snd_pcm_t * a0, snd_pcm_hw_params_t* a1, snd_pcm_format_t a2), (a0, a1, a2))
TQ_FORWARD(int, snd_pcm_hw_params_set_period_size_near,
           (snd_pcm_t * a0, snd_pcm_hw_params_t* a1, snd_pcm_uframes_t* a2, int* a3),
           (a0, a1, a2, a3))
TQ_FORWARD(int, snd_pcm_hw_params_set_rate,
           (snd_pcm_t * a0, snd_pcm_hw_params_t* a1, unsigned int a2, int a3), (a0, a1, a2, a3))
TQ_FORWARD(int, snd_pcm_hw_params_set_rate_resample,
           (snd_pcm_t * a0, snd_pcm_hw_params_t* a1, unsigned int a2), (a0, a1, a2))
TQ_FORWARD(int, snd_pcm_open, (snd_pcm_t * *a0, const char* a1, snd_pcm_stream_t a2, int a3),
           (a0, a1, a2, a3))
TQ_FORWARD(int, snd_pcm_prepare, (snd_pcm_t * a0), (a0))
TQ_FORWARD(int, snd_pcm_recover, (snd_pcm_t * a0, int a1, int a2), (a0, a1, a2))
TQ_FORWARD(int, snd_pcm_sw_params, (snd_pcm_t * a0, snd_pcm_sw_params_t* a1), (a0, a1))
TQ_FORWARD(int, snd_pcm_sw_params_current, (snd_pcm_t * a0, snd_pcm_sw_params_t* a1), (a0, a1))
TQ_FORWARD(void, snd_pcm_sw_params_free, (snd_pcm_sw_params_t * a0), (a0))
TQ_FORWARD(int, snd_pcm_sw_params_malloc, (snd_pcm_sw_params_t * *a0), (a0))
TQ_FORWARD(int, snd_pcm_sw_params_set_avail_min,
           (snd_pcm_t * a0, snd_pcm_sw_params_t* a1, snd_pcm_uframes_t a2), (a0, a1, a2))
TQ_FORWARD(int, snd_pcm_sw_params_set_start_threshold,
           (snd_pcm_t * a0, snd_pcm_sw_params_t* a1, snd_pcm_uframes_t a2), (a0, a1, a2))
TQ_FORWARD(snd_pcm_sframes_t, snd_pcm_writei,
           (snd_pcm_t * a0, const void* a1, snd_pcm_uframes_t a2), (a0, a1, a2))
TQ_FORWARD(int, sf_close, (SNDFILE * a0), (a0))
TQ_FORWARD(SNDFILE*, sf_open_virtual, (SF_VIRTUAL_IO * a0, int a1, SF_INFO* a2, void* a3),
           (a0, a1, a2, a3))
TQ_FORWARD(sf_count_t, sf_readf_float, (SNDFILE * a0, float* a1, sf_count_t a2), (a0, a1, a2))
}  // extern "C"
