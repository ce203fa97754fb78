#pragma once
// Spectra of sample blocks: the magnitudes of a discrete Fourier transform with a rectangular window.
#include <span>

namespace stagor {

/// True for 64, 128, … 8192: the bin counts a spectrum takes.
bool IsSpectrumSize(size_t bins);

/// Fills `bins` with the magnitudes of the first `bins.size()` frequencies of `samples`, which holds
/// twice as many samples (a power of two). A sine of amplitude a on a bin's centre gives a ÷ 2 there.
void SpectrumOf(std::span<const float> samples, std::span<float> bins);

}  // namespace stagor
