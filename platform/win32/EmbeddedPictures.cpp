// The embedded pictures, decoded by Windows Imaging Component from the executable's own resources.
#include "Backend.h"
#include "Win32Support.h"

#include <objbase.h>
#include <wincodec.h>

namespace platform::backend {
namespace {

// Releases a COM interface at the end of its scope.
template <typename Interface> class Com {
public:
    Com() = default;
    ~Com()
    {
        if (pointer_)
            pointer_->Release();
    }
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;

    Interface* operator->() const { return pointer_; }
    Interface* get() const { return pointer_; }
    Interface** out() { return &pointer_; }
    void** outVoid() { return reinterpret_cast<void**>(&pointer_); }

private:
    Interface* pointer_ = nullptr;
};

// COM for the decoder, also where a picture is asked for before the application has started it.
class ComStarted {
public:
    ComStarted() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~ComStarted()
    {
        if (SUCCEEDED(result_))
            CoUninitialize();
    }
    ComStarted(const ComStarted&) = delete;
    ComStarted& operator=(const ComStarted&) = delete;

private:
    HRESULT result_;
};

struct ResourceBytes {
    const BYTE* data = nullptr;
    DWORD size = 0;
};

ResourceBytes findResource(const std::string& resourceName)
{
    HMODULE module = programModule();
    HRSRC found = FindResourceW(module, resourceId(resourceName).c_str(), RT_RCDATA);
    if (!found)
        return {};
    HGLOBAL loaded = LoadResource(module, found);
    if (!loaded)
        return {};
    return {static_cast<const BYTE*>(LockResource(loaded)), SizeofResource(module, found)};
}

// Frame 0, converted by the system to 32 bits of straight-alpha BGRA, which in a little-endian
// word is 0xAARRGGBB as the layer keeps pixels.
PixelImage decode(IWICImagingFactory* factory, const ResourceBytes& bytes)
{
    PixelImage picture;
    Com<IWICStream> stream;
    Com<IWICBitmapDecoder> decoder;
    Com<IWICBitmapFrameDecode> frame;
    Com<IWICFormatConverter> converter;
    UINT width = 0;
    UINT height = 0;
    if (FAILED(factory->CreateStream(stream.out())) ||
        FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(bytes.data), bytes.size)) ||
        FAILED(factory->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand, decoder.out())) ||
        FAILED(decoder->GetFrame(0, frame.out())) || FAILED(factory->CreateFormatConverter(converter.out())) ||
        FAILED(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0.0,
                                     WICBitmapPaletteTypeCustom)) ||
        FAILED(converter->GetSize(&width, &height)))
        return picture;
    std::vector<std::uint32_t> pixels(std::size_t(width) * height);
    const UINT stride = width * sizeof(std::uint32_t);
    if (FAILED(converter->CopyPixels(nullptr, stride, UINT(pixels.size() * sizeof(std::uint32_t)),
                                     reinterpret_cast<BYTE*>(pixels.data()))))
        return picture;
    picture.width = int(width);
    picture.height = int(height);
    picture.pixels = std::move(pixels);
    return picture;
}

} // namespace

PixelImage decodeEmbeddedPicture(const std::string& resourceName)
{
    const ResourceBytes bytes = findResource(resourceName);
    if (!bytes.data)
        return {};
    ComStarted com;
    Com<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                factory.outVoid())))
        return {};
    return decode(factory.get(), bytes);
}

} // namespace platform::backend
