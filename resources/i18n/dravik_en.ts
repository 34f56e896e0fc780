<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>Account</name>
    <message>
        <source>邮箱格式不正确。</source>
        <translation>That e‑mail address doesn’t look right.</translation>
    </message>
    <message>
        <source>验证码不正确或已过期，请重新获取。</source>
        <translation>The code is wrong or has expired. Request a new one.</translation>
    </message>
    <message>
        <source>验证码错误次数过多，请重新获取验证码。</source>
        <translation>Too many wrong codes. Request a new code.</translation>
    </message>
    <message>
        <source>请求太频繁，请 %1 秒后再试。</source>
        <translation>Too many requests. Try again in %1 s.</translation>
    </message>
    <message>
        <source>请求太频繁，请稍后再试。</source>
        <translation>Too many requests. Try again later.</translation>
    </message>
    <message>
        <source>验证码邮件发送失败，请稍后重试。</source>
        <translation>The code e‑mail could not be sent. Try again later.</translation>
    </message>
    <message>
        <source>无法连接到服务器，请检查网络后重试。</source>
        <translation>Can’t reach the server. Check your connection and try again.</translation>
    </message>
    <message>
        <source>登录已失效，请重新登录。</source>
        <translation>Your session has expired. Sign in again.</translation>
    </message>
    <message>
        <source>你在网页上拒绝了这次登录。</source>
        <translation>You declined this sign-in in the browser.</translation>
    </message>
    <message>
        <source>登录等待超时（确认码 10 分钟内有效），请重新点「在浏览器中登录」。</source>
        <translation>Sign-in timed out (codes are valid for 10 minutes). Click “Sign in with browser” again.</translation>
    </message>
    <message>
        <source>当前版本不支持浏览器登录。</source>
        <translation>This version doesn’t support signing in with the browser.</translation>
    </message>
    <message>
        <source>服务器返回了无法识别的结果，请稍后重试。</source>
        <translation>The server sent an answer Dravik doesn’t understand. Try again later.</translation>
    </message>
    <message>
        <source>操作失败（%1）。</source>
        <translation>Something went wrong (%1).</translation>
    </message>
    <message>
        <source>请先登录账号，再使用云空间分享。</source>
        <translation>Sign in to share through your cloud space.</translation>
    </message>
    <message>
        <source>云空间容量已满，请先删除一些文件。</source>
        <translation>Your cloud space is full. Delete some files first.</translation>
    </message>
    <message>
        <source>文件太大，超过了单个文件的大小上限。</source>
        <translation>The file is larger than the size limit for one file.</translation>
    </message>
    <message>
        <source>暂不支持分享这种类型的文件。</source>
        <translation>Files of this type can’t be shared yet.</translation>
    </message>
    <message>
        <source>无法从这个文件生成用于安全检查的截图，请换一个文件再试。</source>
        <translation>Couldn’t make the preview needed for the safety check from this file. Try another file.</translation>
    </message>
    <message>
        <source>这张图片没有通过自动安全检查（或已被举报），无法生成分享链接。</source>
        <translation>This image didn’t pass the automatic safety check (or was reported), so it can’t be shared.</translation>
    </message>
    <message>
        <source>这张图片没有通过自动安全检查（或已被举报），无法生成分享链接。如果是误判，请联系%1。</source>
        <translation>This image didn’t pass the automatic safety check (or was reported), so it can’t be shared. If this is a mistake, contact %1.</translation>
    </message>
    <message>
        <source>这个文件正在复核中，暂时不能删除。</source>
        <translation>This file is under review and can’t be deleted yet.</translation>
    </message>
    <message>
        <source>密码需要 4–64 个字符。</source>
        <translation>Passwords need 4–64 characters.</translation>
    </message>
    <message>
        <source>有效期需要在未来，且不超过 10 年。</source>
        <translation>The expiry date must be in the future and within 10 years.</translation>
    </message>
    <message>
        <source>已取消上传。</source>
        <translation>Upload cancelled.</translation>
    </message>
    <message>
        <source>正在上传另一个文件，请稍后再试。</source>
        <translation>Another file is uploading. Try again in a moment.</translation>
    </message>
    <message>
        <source>读取文件失败，无法上传。</source>
        <translation>Couldn’t read the file, so it wasn’t uploaded.</translation>
    </message>
    <message>
        <source>未通过自动安全检查（或已被举报）</source>
        <translation>Failed the automatic safety check (or was reported)</translation>
    </message>
    <message>
        <source>无法生成安全检查截图</source>
        <translation>Couldn’t make the safety check preview</translation>
    </message>
    <message>
        <source>文件太大</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>不支持这种文件类型</source>
        <translation>File type not supported</translation>
    </message>
    <message>
        <source>云空间容量已满</source>
        <translation>Cloud space full</translation>
    </message>
    <message>
        <source>未登录或登录已过期</source>
        <translation>Not signed in, or the session has expired</translation>
    </message>
    <message>
        <source>网络连接失败</source>
        <translation>Network connection failed</translation>
    </message>
    <message>
        <source>没有配置在线服务。请把 DRAVIK_API_BASE 设为服务地址，再重新启动 Dravik。</source>
        <translation>No online service is configured. Set DRAVIK_API_BASE to the service&apos;s address and restart Dravik.</translation>
    </message>
    <message>
        <source>没有配置在线服务</source>
        <translation>No online service is configured</translation>
    </message>
</context>
<context>
    <name>BackgroundGenerator</name>
    <message>
        <source>马卡龙</source>
        <translation>Macaron</translation>
    </message>
    <message>
        <source>星空紫</source>
        <translation>Starry violet</translation>
    </message>
    <message>
        <source>蜜桃</source>
        <translation>Peach</translation>
    </message>
    <message>
        <source>海盐</source>
        <translation>Sea salt</translation>
    </message>
    <message>
        <source>莫兰迪</source>
        <translation>Morandi</translation>
    </message>
    <message>
        <source>落日</source>
        <translation>Sundown</translation>
    </message>
    <message>
        <source>晚霞</source>
        <translation>Afterglow</translation>
    </message>
    <message>
        <source>薄荷</source>
        <translation>Mint</translation>
    </message>
    <message>
        <source>薰衣草</source>
        <translation>Lavender</translation>
    </message>
    <message>
        <source>极光</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <source>珊瑚</source>
        <translation>Coral</translation>
    </message>
    <message>
        <source>紫夜</source>
        <translation>Violet night</translation>
    </message>
    <message>
        <source>海洋</source>
        <translation>Ocean</translation>
    </message>
    <message>
        <source>日落</source>
        <translation>Sunset</translation>
    </message>
    <message>
        <source>森林</source>
        <translation>Forest</translation>
    </message>
    <message>
        <source>赛博</source>
        <translation>Cyber</translation>
    </message>
    <message>
        <source>夜幕</source>
        <translation>Nightfall</translation>
    </message>
    <message>
        <source>晨雾</source>
        <translation>Morning mist</translation>
    </message>
    <message>
        <source>复古</source>
        <translation>Retro</translation>
    </message>
    <message>
        <source>糖果</source>
        <translation>Candy</translation>
    </message>
    <message>
        <source>柔光点</source>
        <translation>Soft dots</translation>
    </message>
    <message>
        <source>流光渐变</source>
        <translation>Flowing gradient</translation>
    </message>
    <message>
        <source>美学流体</source>
        <translation>Fluid</translation>
    </message>
    <message>
        <source>网格阵列</source>
        <translation>Grid</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>使用</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>好</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GifEncoder</name>
    <message>
        <source>GifEncoder: 帧尺寸非法</source>
        <translation>Invalid GIF frame size</translation>
    </message>
    <message>
        <source>GifEncoder: 打开输出文件失败</source>
        <translation>Couldn&apos;t open the GIF file for writing</translation>
    </message>
    <message>
        <source>GifEncoder: 流未初始化或帧数据为空</source>
        <translation>The GIF encoder wasn&apos;t started or the frame is empty</translation>
    </message>
    <message>
        <source>GifEncoder: 帧尺寸与流不一致</source>
        <translation>A frame&apos;s size doesn&apos;t match the GIF</translation>
    </message>
    <message>
        <source>GifEncoder: 帧量化失败</source>
        <translation>Couldn&apos;t reduce a frame to GIF colours</translation>
    </message>
    <message>
        <source>GifEncoder: 帧列表为空</source>
        <translation>There are no frames for the GIF</translation>
    </message>
    <message>
        <source>GifEncoder: 帧尺寸不一致</source>
        <translation>The GIF&apos;s frames differ in size</translation>
    </message>
    <message>
        <source>GifEncoder: 帧像素缓冲不足（byteLength &lt; width*height*bpp）</source>
        <translation>A GIF frame holds fewer pixels than its size needs</translation>
    </message>
    <message>
        <source>GifEncoder: 写入输出文件失败</source>
        <translation>Couldn&apos;t write the GIF file</translation>
    </message>
</context>
<context>
    <name>HotkeyEdit</name>
    <message>
        <source>请按下新的快捷键…</source>
        <translation>Press a new shortcut…</translation>
    </message>
    <message>
        <source>未设置</source>
        <translation>Not set</translation>
    </message>
</context>
<context>
    <name>LinuxAutoStart</name>
    <message>
        <source>写入自启动文件失败</source>
        <translation>Couldn’t write the autostart file</translation>
    </message>
</context>
<context>
    <name>LinuxCamera</name>
    <message>
        <source>摄像头无法使用：请确认已接入摄像头，并确认当前用户有权访问视频设备（video 组）</source>
        <translation>The camera can’t be used. Check that a camera is connected and that your user may use video devices (the “video” group).</translation>
    </message>
    <message>
        <source>摄像头没有在预览</source>
        <translation>The camera isn’t previewing</translation>
    </message>
    <message>
        <source>摄像头没有录到画面</source>
        <translation>The camera recorded no picture</translation>
    </message>
</context>
<context>
    <name>LinuxScreenRecorder</name>
    <message>
        <source>找不到要录制的显示器</source>
        <translation>The display to record wasn’t found</translation>
    </message>
    <message>
        <source>录制区域无效</source>
        <translation>The recording area isn’t valid</translation>
    </message>
    <message>
        <source>抓取屏幕失败</source>
        <translation>Couldn’t capture the screen</translation>
    </message>
    <message>
        <source>录制区域太小</source>
        <translation>The recording area is too small</translation>
    </message>
    <message>
        <source>无法录制麦克风：%1</source>
        <translation>Can’t record the microphone: %1</translation>
    </message>
    <message>
        <source>写入视频失败</source>
        <translation>Couldn’t write the video</translation>
    </message>
    <message>
        <source>这次录制没有系统声音：%1。请确认声音服务（PulseAudio）在运行，并有播放设备。</source>
        <translation>This recording has no system sound: %1. Make sure the sound server (PulseAudio) is running and has a playback device.</translation>
    </message>
</context>
<context>
    <name>LongCaptureLoss</name>
    <message>
        <source>长截图可能不完整</source>
        <translation>Scrolling capture may be incomplete</translation>
    </message>
    <message>
        <source>有些行未能拼接，在图中灰色条带处缺失。请放慢滚动，重新截图。</source>
        <translation>Rows could not be joined; they are missing at the grey band. Scroll more slowly and capture again.</translation>
    </message>
    <message>
        <source>有些行位置不确定，可能缺失或重复。请放慢滚动，重新截图。</source>
        <translation>Some rows could not be placed and may be missing or doubled. Scroll more slowly and capture again.</translation>
    </message>
</context>
<context>
    <name>LongCaptureStitcher</name>
    <message>
        <source>长截图占用的内存已达到上限，之后滚动的内容没有拼入</source>
        <translation>The scrolling capture reached its memory limit; content scrolled after that wasn’t added</translation>
    </message>
    <message>
        <source>长截图已达到 %1 像素高的上限，之后滚动的内容没有拼入</source>
        <translation>The scrolling capture reached its height limit of %1 pixels; content scrolled after that wasn’t added</translation>
    </message>
    <message>
        <source>内存不足，长截图无法完成拼接</source>
        <translation>Not enough memory to finish the scrolling capture</translation>
    </message>
    <message>
        <source>屏幕分辨率已改变，之后滚动的内容没有拼入</source>
        <translation>The screen resolution changed; content scrolled after that wasn’t added</translation>
    </message>
    <message>
        <source>部分内容未能拼入，长截图可能不完整；请放慢滚动后重新截图</source>
        <translation>Some rows could not be joined; the capture may be incomplete. Scroll more slowly and capture again</translation>
    </message>
</context>
<context>
    <name>OcrEngine</name>
    <message>
        <source>本版本不含文字识别组件：运行 scripts/fetch_ocr_models.sh 安装模型，或将模型放入 %1</source>
        <translation>Text recognition isn’t included in this build. Run scripts/fetch_ocr_models.sh to install the models, or put them in %1</translation>
    </message>
    <message>
        <source>缺少 OCR 模型文件：%1（运行 scripts/fetch_ocr_models.sh）</source>
        <translation>A text recognition model file is missing: %1 (run scripts/fetch_ocr_models.sh)</translation>
    </message>
    <message>
        <source>无法读取 %1</source>
        <translation>Can’t read %1</translation>
    </message>
    <message>
        <source>rec 字典为空：%1</source>
        <translation>The recognition dictionary is empty: %1</translation>
    </message>
    <message>
        <source>加载 OCR 模型失败：%1</source>
        <translation>Couldn’t load the text recognition models: %1</translation>
    </message>
    <message>
        <source>引擎未就绪</source>
        <translation>Text recognition isn’t ready</translation>
    </message>
    <message>
        <source>图像太小</source>
        <translation>The image is too small</translation>
    </message>
    <message>
        <source>内存不足，无法转换图像</source>
        <translation>Not enough memory to convert the image</translation>
    </message>
    <message>
        <source>找不到 OCR 模型（运行 scripts/fetch_ocr_models.sh 下载到 models/ocr/）</source>
        <translation>Text recognition models not found (run scripts/fetch_ocr_models.sh to download them to models/ocr/)</translation>
    </message>
    <message>
        <source>加载 OCR 模型失败</source>
        <translation>Couldn’t load the text recognition models</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>%1失败（%2）</source>
        <translation>%1 failed (%2)</translation>
    </message>
    <message>
        <source>打开系统声音</source>
        <translation>Opening system sound</translation>
    </message>
    <message>
        <source>打开麦克风</source>
        <translation>Opening the microphone</translation>
    </message>
    <message>
        <source>没有可用的播放设备</source>
        <translation>No playback device available</translation>
    </message>
    <message>
        <source>没有可用的麦克风</source>
        <translation>No microphone available</translation>
    </message>
    <message>
        <source>没有音频片段</source>
        <translation>No audio clips</translation>
    </message>
    <message>
        <source>没有可用的音轨</source>
        <translation>No usable audio track</translation>
    </message>
    <message>
        <source>没有这条音轨</source>
        <translation>That audio track doesn’t exist</translation>
    </message>
    <message>
        <source>FFmpeg：%1失败（%2）</source>
        <translation>FFmpeg: %1 failed (%2)</translation>
    </message>
    <message>
        <source>设置解码输出格式</source>
        <translation>setting the decoder output format</translation>
    </message>
    <message>
        <source>读不到视频画面</source>
        <translation>No picture could be read from the video</translation>
    </message>
    <message>
        <source>无法定位到起点</source>
        <translation>Couldn’t seek to the start</translation>
    </message>
    <message>
        <source>读不到第一帧</source>
        <translation>Couldn’t read the first frame</translation>
    </message>
    <message>
        <source>视频尺寸无效</source>
        <translation>Invalid video size</translation>
    </message>
    <message>
        <source>创建写入器</source>
        <translation>creating the writer</translation>
    </message>
    <message>
        <source>添加视频流</source>
        <translation>adding the video stream</translation>
    </message>
    <message>
        <source>设置输入格式</source>
        <translation>setting the input format</translation>
    </message>
    <message>
        <source>开始写入</source>
        <translation>starting to write</translation>
    </message>
    <message>
        <source>写入器没有打开</source>
        <translation>The writer isn’t open</translation>
    </message>
    <message>
        <source>收尾</source>
        <translation>finishing the file</translation>
    </message>
    <message>
        <source>没有要写入的片段</source>
        <translation>Nothing to write</translation>
    </message>
    <message>
        <source>写入视频失败</source>
        <translation>Couldn’t write the video</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>opening the file</translation>
    </message>
    <message>
        <source>读取流信息</source>
        <translation>reading the stream information</translation>
    </message>
    <message>
        <source>查找视频流</source>
        <translation>finding the video stream</translation>
    </message>
    <message>
        <source>创建输出</source>
        <translation>creating the output</translation>
    </message>
    <message>
        <source>添加音频流</source>
        <translation>adding the audio stream</translation>
    </message>
    <message>
        <source>无法混合音轨</source>
        <translation>Couldn’t mix the audio tracks</translation>
    </message>
    <message>
        <source>创建文件</source>
        <translation>creating the file</translation>
    </message>
    <message>
        <source>定位</source>
        <translation>seeking</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>reading</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>writing</translation>
    </message>
    <message>
        <source>编码音频</source>
        <translation>encoding the audio</translation>
    </message>
    <message>
        <source>读取视频</source>
        <translation>reading the video</translation>
    </message>
    <message>
        <source>完成写入</source>
        <translation>finishing the file</translation>
    </message>
    <message>
        <source>原画直存只能保存一段连续的范围</source>
        <translation>Saving the original stream only works for one continuous range</translation>
    </message>
    <message>
        <source>无法载入媒体组件（FFmpeg），请重新安装 Dravik</source>
        <translation>Couldn&apos;t load the media component (FFmpeg). Please reinstall Dravik.</translation>
    </message>
    <message>
        <source>找不到文件「%1」：它可能已被移动或删除。</source>
        <translation>Can’t find the file “%1”: it may have been moved or deleted.</translation>
    </message>
    <message>
        <source>没有读取文件「%1」的权限。</source>
        <translation>You don’t have permission to read the file “%1”.</translation>
    </message>
    <message>
        <source>「%1」是文件夹，不是视频文件。</source>
        <translation>“%1” is a folder, not a video file.</translation>
    </message>
    <message>
        <source>视频文件「%1」不完整或已损坏，读不出它的格式：录制被中断、复制或下载没有完成的文件常会这样。如果还有原文件，请重新复制一份再打开。</source>
        <translation>The video file “%1” is incomplete or damaged, so its format can’t be read. This often happens when a recording was cut off or a copy or download didn’t finish. If you still have the original, copy it again and open the new copy.</translation>
    </message>
    <message>
        <source>「%1」里没有视频画面（可能只有声音）：请选择一个视频文件。</source>
        <translation>“%1” has no video picture (it may hold sound only). Choose a video file.</translation>
    </message>
    <message>
        <source>不支持这个视频的编码格式（%1）：请先用其他程序把它转成 H.264 编码的 MP4，再打开。</source>
        <translation>This video’s codec (%1) isn’t supported. Convert it to an H.264 MP4 with another program first, then open that.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>图像缺失</source>
        <translation>Image missing</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>已贴图</source>
        <translation>Pinned</translation>
    </message>
    <message>
        <source>已编辑</source>
        <translation>Edited</translation>
    </message>
    <message>
        <source>已导入</source>
        <translation>Imported</translation>
    </message>
    <message>
        <source>已分享</source>
        <translation>Shared</translation>
    </message>
    <message>
        <source>录屏</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>录制指南</source>
        <translation>Record guide</translation>
    </message>
    <message>
        <source>已导出</source>
        <translation>Exported</translation>
    </message>
    <message>
        <source>未完成</source>
        <translation>Unfinished</translation>
    </message>
    <message>
        <source>点击移除标签「%1」</source>
        <translation>Click to remove the tag “%1”</translation>
    </message>
    <message>
        <source>噪点</source>
        <translation>Noise</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>格宽</source>
        <translation>Cell width</translation>
    </message>
    <message>
        <source>格高</source>
        <translation>Cell height</translation>
    </message>
    <message>
        <source>振幅</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Corner radius</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>画布旋转</source>
        <translation>Canvas rotation</translation>
    </message>
    <message>
        <source>单元旋转</source>
        <translation>Cell rotation</translation>
    </message>
    <message>
        <source>波动</source>
        <translation>Wave</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>把当前颜色加进色板</source>
        <translation>Add the current colour to the palette</translation>
    </message>
    <message>
        <source>左：原来的颜色&#x3000;右：现在的颜色</source>
        <translation>Left: previous colour   Right: current colour</translation>
    </message>
    <message>
        <source>取色：点一下，再点画面上任意位置吸取颜色（Esc 取消）</source>
        <translation>Pick a colour: click here, then click anywhere on the screen (Esc cancels)</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>指南</source>
        <translation>Guides</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>今天</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>近三天</source>
        <translation>Last 3 days</translation>
    </message>
    <message>
        <source>近 7 天</source>
        <translation>Last 7 days</translation>
    </message>
    <message>
        <source>以上</source>
        <translation>Older</translation>
    </message>
    <message>
        <source>自定义颜色</source>
        <translation>Custom colour</translation>
    </message>
    <message>
        <source>原色</source>
        <translation>Original colour</translation>
    </message>
    <message numerus="yes">
        <source>%n 步</source>
        <translation>
            <numerusform>%n step</numerusform>
            <numerusform>%n steps</numerusform>
        </translation>
    </message>
    <message>
        <source>导出 HTML</source>
        <translation>Export HTML</translation>
    </message>
    <message>
        <source>HTML 文档 (*.html)</source>
        <translation>HTML document (*.html)</translation>
    </message>
    <message>
        <source>导出 PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>PDF 文档 (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>导出 Markdown</source>
        <translation>Export Markdown</translation>
    </message>
    <message>
        <source>Markdown 文档 (*.md)</source>
        <translation>Markdown document (*.md)</translation>
    </message>
    <message>
        <source>导出 Word</source>
        <translation>Export Word</translation>
    </message>
    <message>
        <source>Word 文档 (*.docx)</source>
        <translation>Word document (*.docx)</translation>
    </message>
    <message>
        <source>导出 PowerPoint</source>
        <translation>Export PowerPoint</translation>
    </message>
    <message>
        <source>PowerPoint 演示文稿 (*.pptx)</source>
        <translation>PowerPoint presentation (*.pptx)</translation>
    </message>
    <message>
        <source>导出 SCORM 课件包</source>
        <translation>Export SCORM package</translation>
    </message>
    <message>
        <source>SCORM 1.2 课件包 (*.zip)</source>
        <translation>SCORM 1.2 package (*.zip)</translation>
    </message>
    <message>
        <source>导出 JSON</source>
        <translation>Export JSON</translation>
    </message>
    <message>
        <source>JSON 文件 (*.json)</source>
        <translation>JSON file (*.json)</translation>
    </message>
</context>
<context>
    <name>QStyledItemDelegate</name>
    <message>
        <source>（未命名）</source>
        <translation>(Untitled)</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>适应窗口</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>原始大小（100%）</source>
        <translation>Actual size (100%)</translation>
    </message>
</context>
<context>
    <name>SaveService</name>
    <message>
        <source>没有可保存的图片</source>
        <translation>No image to save</translation>
    </message>
    <message>
        <source>未指定保存目录</source>
        <translation>No save folder specified</translation>
    </message>
    <message>
        <source>无法创建目录：%1</source>
        <translation>Cannot create folder: %1</translation>
    </message>
    <message>
        <source>写入文件失败：%1</source>
        <translation>Failed to write file: %1</translation>
    </message>
    <message>
        <source>磁盘已满。请腾出空间，或在设置的「保存」页换一个保存位置。</source>
        <translation>The disk is full. Free some space, or choose another save location on the Save page of Settings.</translation>
    </message>
    <message>
        <source>没有写入这个文件夹的权限。请在设置的「保存」页换一个保存位置。</source>
        <translation>You don&apos;t have permission to write to this folder. Choose another save location on the Save page of Settings.</translation>
    </message>
    <message>
        <source>这个文件夹在只读的磁盘上。请在设置的「保存」页换一个保存位置。</source>
        <translation>This folder is on a read-only disk. Choose another save location on the Save page of Settings.</translation>
    </message>
    <message>
        <source>文件超过了系统允许的大小。</source>
        <translation>The file is larger than the system allows.</translation>
    </message>
    <message>
        <source>写入文件失败：%1
%2</source>
        <translation>Failed to write file: %1
%2</translation>
    </message>
</context>
<context>
    <name>ShareSettingsDialog</name>
    <message>
        <source>永不过期</source>
        <translation>Never expires</translation>
    </message>
    <message>
        <source>%1 到期</source>
        <translation>Expires %1</translation>
    </message>
    <message>
        <source>已于 %1 过期</source>
        <translation>Expired %1</translation>
    </message>
</context>
<context>
    <name>StepExport</name>
    <message>
        <source>无法创建图片目录：%1</source>
        <translation>Can’t create the image folder: %1</translation>
    </message>
    <message>
        <source>无法写入图片：%1</source>
        <translation>Can’t write the image: %1</translation>
    </message>
    <message>
        <source>无法生成 PDF</source>
        <translation>Couldn’t create the PDF</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>zh-CN</source>
        <translation>en</translation>
    </message>
    <message numerus="yes">
        <source>共 %n 步</source>
        <translation>
            <numerusform>%n step</numerusform>
            <numerusform>%n steps</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StepTitle</name>
    <message>
        <source>按钮</source>
        <translation>button</translation>
    </message>
    <message>
        <source>下拉菜单</source>
        <translation>drop-down menu</translation>
    </message>
    <message>
        <source>菜单项</source>
        <translation>menu item</translation>
    </message>
    <message>
        <source>菜单</source>
        <translation>menu</translation>
    </message>
    <message>
        <source>单选按钮</source>
        <translation>radio button</translation>
    </message>
    <message>
        <source>链接</source>
        <translation>link</translation>
    </message>
    <message>
        <source>输入框</source>
        <translation>field</translation>
    </message>
    <message>
        <source>标签页</source>
        <translation>tab</translation>
    </message>
    <message>
        <source>列表项</source>
        <translation>list item</translation>
    </message>
    <message>
        <source>按下按键</source>
        <translation>Press a key</translation>
    </message>
    <message>
        <source>按下 %1</source>
        <translation>Press %1</translation>
    </message>
    <message>
        <source>在 %1 中按下 %2</source>
        <translation>Press %2 in %1</translation>
    </message>
    <message>
        <source>双击</source>
        <translation>Double-click</translation>
    </message>
    <message>
        <source>右键点击</source>
        <translation>Right-click</translation>
    </message>
    <message>
        <source>点击</source>
        <translation>Click</translation>
    </message>
    <message>
        <source>在 %1 中双击</source>
        <translation>Double-click in %1</translation>
    </message>
    <message>
        <source>在 %1 中右键点击</source>
        <translation>Right-click in %1</translation>
    </message>
    <message>
        <source>在 %1 中点击</source>
        <translation>Click in %1</translation>
    </message>
    <message>
        <source>双击「%1」</source>
        <translation>Double-click “%1”</translation>
    </message>
    <message>
        <source>双击「%1」%2</source>
        <translation>Double-click the “%1” %2</translation>
    </message>
    <message>
        <source>右键点击「%1」</source>
        <translation>Right-click “%1”</translation>
    </message>
    <message>
        <source>右键点击「%1」%2</source>
        <translation>Right-click the “%1” %2</translation>
    </message>
    <message>
        <source>点击「%1」</source>
        <translation>Click “%1”</translation>
    </message>
    <message>
        <source>点击「%1」%2</source>
        <translation>Click the “%1” %2</translation>
    </message>
    <message>
        <source>如何使用 %1</source>
        <translation>How to use %1</translation>
    </message>
    <message>
        <source>操作指南 %1</source>
        <translation>Step guide %1</translation>
    </message>
</context>
<context>
    <name>WelcomeArt</name>
    <message>
        <source>上一张截图</source>
        <translation>Previous capture</translation>
    </message>
    <message>
        <source>回到当前</source>
        <translation>Back to current</translation>
    </message>
</context>
<context>
    <name>WindowChrome</name>
    <message>
        <source>最小化</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximise</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ZipWriter</name>
    <message>
        <source>有文件在打包时发生了变化，请稍后重试</source>
        <translation>A file changed while it was being packed. Try again in a moment.</translation>
    </message>
</context>
<context>
    <name>dravik::AppController</name>
    <message>
        <source>截图失败</source>
        <translation>Capture failed</translation>
    </message>
    <message>
        <source>保存失败：%1</source>
        <translation>Couldn’t save: %1</translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation>Couldn’t change the setting</translation>
    </message>
    <message>
        <source>链接已更新</source>
        <translation>Link updated</translation>
    </message>
    <message>
        <source> · 已设置密码</source>
        <translation> · password set</translation>
    </message>
    <message>
        <source> · 无密码</source>
        <translation> · no password</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>Something went wrong</translation>
    </message>
    <message>
        <source>链接已失效</source>
        <translation>Link disabled</translation>
    </message>
    <message>
        <source>访客将无法再打开，云端文件仍保留</source>
        <translation>Visitors can no longer open it; the file stays in your cloud space</translation>
    </message>
    <message>
        <source>Dravik · 上传完成</source>
        <translation>Dravik · Upload complete</translation>
    </message>
    <message>
        <source>Dravik · 正在上传 %1%</source>
        <translation>Dravik · Uploading %1%</translation>
    </message>
    <message>
        <source>正在上传…</source>
        <translation>Uploading…</translation>
    </message>
    <message>
        <source>上传完成</source>
        <translation>Upload complete</translation>
    </message>
    <message>
        <source>Dravik 录屏 %1.%2</source>
        <translation>Dravik recording %1.%2</translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation>Upload failed</translation>
    </message>
    <message>
        <source>选择要编辑的图片</source>
        <translation>Choose an image to edit</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Couldn’t open</translation>
    </message>
    <message>
        <source>无法读取图片：%1</source>
        <translation>Can’t read the image: %1</translation>
    </message>
    <message>
        <source>截图历史</source>
        <translation>Capture history</translation>
    </message>
    <message>
        <source>图像文件已不存在，已从历史中移除这条记录</source>
        <translation>The image file no longer exists; the entry was removed from history</translation>
    </message>
    <message>
        <source>该历史记录的图像文件缺失</source>
        <translation>This history entry’s image file is missing</translation>
    </message>
    <message>
        <source>与「%1」冲突</source>
        <translation>Conflicts with “%1”</translation>
    </message>
    <message>
        <source>Dravik 快捷键注册失败</source>
        <translation>Dravik couldn’t register shortcuts</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>剪贴板里没有可贴的内容</source>
        <translation>Nothing on the clipboard to pin</translation>
    </message>
    <message>
        <source>录屏失败</source>
        <translation>Recording failed</translation>
    </message>
    <message>
        <source>摄像头不可用</source>
        <translation>Camera unavailable</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>Save capture</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg)</source>
        <translation>Images (*.png *.jpg)</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>File already exists</translation>
    </message>
    <message>
        <source>“%1”已存在，要替换它吗？</source>
        <translation>“%1” already exists. Replace it?</translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>放弃</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Couldn’t save</translation>
    </message>
    <message>
        <source>换个位置保存这张截图？</source>
        <translation>Save this capture somewhere else?</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>录制指南</source>
        <translation>Record guide</translation>
    </message>
    <message>
        <source>请先结束当前的截图或录屏。</source>
        <translation>Finish the current capture or recording first.</translation>
    </message>
    <message>
        <source>操作指南已保存，可在托盘「最近的指南」里打开。</source>
        <translation>Step guide saved. Open it from “Recent guides” in the tray menu.</translation>
    </message>
    <message>
        <source>操作指南</source>
        <translation>Step guide</translation>
    </message>
    <message>
        <source>无法打开操作指南：%1</source>
        <translation>Can’t open the step guide: %1</translation>
    </message>
    <message>
        <source>整个屏幕</source>
        <translation>Entire screen</translation>
    </message>
    <message>
        <source>选择区域…</source>
        <translation>Select area…</translation>
    </message>
    <message>
        <source>只记录某个应用：</source>
        <translation>Only record one app:</translation>
    </message>
    <message>
        <source>还没有操作指南</source>
        <translation>No step guides yet</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>长截图</source>
        <translation>Scrolling capture</translation>
    </message>
    <message>
        <source>文字识别</source>
        <translation>Text recognition</translation>
    </message>
    <message>
        <source>停止录屏</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>录屏</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>指南录制范围</source>
        <translation>Step guide area</translation>
    </message>
    <message>
        <source>贴图剪贴板</source>
        <translation>Pin clipboard</translation>
    </message>
    <message>
        <source>关闭所有贴图</source>
        <translation>Close all pins</translation>
    </message>
    <message>
        <source>取消贴图点击穿透</source>
        <translation>Stop pins letting clicks through</translation>
    </message>
    <message>
        <source>截图历史…</source>
        <translation>Capture history…</translation>
    </message>
    <message>
        <source>图片编辑…</source>
        <translation>Image editor…</translation>
    </message>
    <message>
        <source>打开录像…</source>
        <translation>Open recording…</translation>
    </message>
    <message>
        <source>最近的指南</source>
        <translation>Recent guides</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>Settings…</translation>
    </message>
    <message>
        <source>使用指南…</source>
        <translation>User guide…</translation>
    </message>
    <message>
        <source>发送反馈…</source>
        <translation>Send feedback…</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>Check for updates…</translation>
    </message>
    <message>
        <source>退出 Dravik</source>
        <translation>Quit Dravik</translation>
    </message>
    <message>
        <source>图片编辑</source>
        <translation>Image editor</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n 个文件上传完成</source>
        <translation>
            <numerusform>%n file uploaded</numerusform>
            <numerusform>%n files uploaded</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 条链接已复制</source>
        <translation>
            <numerusform>%n link copied</numerusform>
            <numerusform>%n links copied</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1（%n 步）</source>
        <translation>
            <numerusform>%1 (%n step)</numerusform>
            <numerusform>%1 (%n steps)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>停止录制指南（%n 步）</source>
        <translation>
            <numerusform>Stop step guide (%n step)</numerusform>
            <numerusform>Stop step guide (%n steps)</numerusform>
        </translation>
    </message>
    <message>
        <source>打开系统设置</source>
        <translation>Open system settings</translation>
    </message>
    <message>
        <source>稍后</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>需要屏幕录制权限</source>
        <translation>Screen recording permission needed</translation>
    </message>
    <message>
        <source>Dravik 需要「屏幕录制」权限才能截图。</source>
        <translation>Dravik needs permission to record the screen to take captures.</translation>
    </message>
    <message>
        <source>请在桌面的 设置 → 隐私 → 屏幕共享 中允许 Dravik 录制屏幕，然后重新触发截图（部分桌面需要重新登录）。</source>
        <translation>Allow Dravik to record the screen in your desktop’s Settings → Privacy → Screen sharing, then capture again (some desktops need you to log in again).</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Couldn’t delete</translation>
    </message>
    <message>
        <source>已从云端删除</source>
        <translation>Deleted from cloud</translation>
    </message>
    <message>
        <source>链接已失效，本机历史记录仍保留</source>
        <translation>Link disabled; the history entry on this computer is kept</translation>
    </message>
    <message>
        <source>重命名失败</source>
        <translation>Couldn’t rename</translation>
    </message>
    <message>
        <source>已重命名</source>
        <translation>Renamed</translation>
    </message>
    <message>
        <source>「%1」未通过自动安全检查，链接已失效。</source>
        <translation>“%1” failed the automatic safety check; its link was disabled.</translation>
    </message>
    <message>
        <source>%1 个文件未通过自动安全检查，链接已失效。</source>
        <translation>%1 files failed the automatic safety check; their links were disabled.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>分享链接已被下架</source>
        <translation>Share link taken down</translation>
    </message>
    <message>
        <source>导出完成</source>
        <translation>Export complete</translation>
    </message>
    <message>
        <source>无法打开录像</source>
        <translation>Can’t open the recording</translation>
    </message>
    <message>
        <source>打开录像</source>
        <translation>Open recording</translation>
    </message>
    <message>
        <source>Dravik 录制 / 视频 (*.dravik *.mp4 *.mov)</source>
        <translation>Dravik recordings / videos (*.dravik *.mp4 *.mov)</translation>
    </message>
    <message>
        <source>分享失败</source>
        <translation>Sharing failed</translation>
    </message>
    <message numerus="yes">
        <source>上次录屏意外中断，已恢复 %n 段录像（最后约一秒可能缺失），可在截图历史中打开；文件在 %1</source>
        <translation>
            <numerusform>The last recording was interrupted; %n recording was recovered (about the last second may be missing). Open it from the capture history; the file is in %1</numerusform>
            <numerusform>The last recording was interrupted; %n recordings were recovered (about the last second may be missing). Open them from the capture history; the files are in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>上次录屏意外中断，已恢复 %n 段录像（最后约一秒可能缺失），文件在 %1</source>
        <translation>
            <numerusform>The last recording was interrupted; %n recording was recovered (about the last second may be missing). The file is in %1</numerusform>
            <numerusform>The last recording was interrupted; %n recordings were recovered (about the last second may be missing). The files are in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 段中断的录屏没有可用的画面，已删除。</source>
        <translation>
            <numerusform>%n interrupted recording had no usable video and was removed.</numerusform>
            <numerusform>%n interrupted recordings had no usable video and were removed.</numerusform>
        </translation>
    </message>
    <message>
        <source>上次导出没有完成，未保存：%1。未完成的临时文件已删除，请重新导出。</source>
        <translation>The last export did not finish and was not saved: %1. Its unfinished temporary files were removed; please export again.</translation>
    </message>
    <message>
        <source>已恢复上次中断的工作</source>
        <translation>Interrupted work recovered</translation>
    </message>
    <message>
        <source>%1 不可用</source>
        <translation>%1 not working</translation>
    </message>
    <message>
        <source>%1
在「设置 › 快捷键」中换一个组合；被其他程序占用的组合在那个程序放开后自动恢复。</source>
        <translation>%1
Choose another combination in Settings › Shortcuts. One that another program holds starts working by itself once that program lets go of it.</translation>
    </message>
    <message>
        <source>录制的部分内容无法读取</source>
        <translation>Part of the recording couldn’t be read</translation>
    </message>
    <message>
        <source>正在生成 PDF…</source>
        <translation>Creating PDF…</translation>
    </message>
    <message>
        <source>未能写入剪贴板，请点“复制链接”重试</source>
        <translation>Not copied: click “Copy link” to retry</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Copy failed</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>Couldn’t write to the clipboard. Please try again</translation>
    </message>
    <message>
        <source>上次把录屏转成 GIF 时程序意外退出，GIF 没有保存下来。录像本身是完整的，已放进截图历史：在那里打开它，用「导出为 GIF 动图…」重新生成。文件在 %1</source>
        <translation>Dravik quit unexpectedly while turning your last recording into a GIF, so the GIF was not saved. The recording itself is complete and is in the capture history: open it there and choose “Export as GIF…” to make the GIF again. The file is %1</translation>
    </message>
    <message>
        <source>上次把录屏转成 GIF 时程序意外退出，GIF 没有保存下来。录像本身是完整的，文件在 %1：用托盘菜单的「打开录像…」打开它，再用「导出为 GIF 动图…」重新生成。</source>
        <translation>Dravik quit unexpectedly while turning your last recording into a GIF, so the GIF was not saved. The recording itself is complete; the file is %1. Open it with “Open recording…” in the tray menu and choose “Export as GIF…” to make the GIF again.</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>Cannot open the file</translation>
    </message>
    <message>
        <source>这是一个文件夹。Dravik 只能打开图片和录像（.dravik、.mp4、.mov）。</source>
        <translation>This is a folder. Dravik can only open pictures and recordings (.dravik, .mp4, .mov).</translation>
    </message>
    <message>
        <source>这不是普通文件。Dravik 只能打开图片和录像（.dravik、.mp4、.mov）。</source>
        <translation>This is not a regular file. Dravik can only open pictures and recordings (.dravik, .mp4, .mov).</translation>
    </message>
    <message>
        <source>已保存到 %1</source>
        <translation>Saved to %1</translation>
    </message>
</context>
<context>
    <name>dravik::ImageLoad</name>
    <message>
        <source>图片太大，无法打开（%1 × %2）</source>
        <translation>This image is too large to open (%1 × %2)</translation>
    </message>
    <message>
        <source>无法读取此文件：文件不存在或无权访问</source>
        <translation>Can&apos;t read this file: it does not exist or you have no access to it</translation>
    </message>
    <message>
        <source>无法读取此文件：不是图片</source>
        <translation>Can&apos;t read this file: not an image</translation>
    </message>
    <message>
        <source>无法读取此图片：文件已损坏或不完整</source>
        <translation>Can&apos;t read this image: the file is damaged or incomplete</translation>
    </message>
    <message>
        <source>无法打开图片</source>
        <translation>Can&apos;t open this image</translation>
    </message>
    <message>
        <source>剪贴板里没有图片</source>
        <translation>There&apos;s no image on the clipboard</translation>
    </message>
</context>
<context>
    <name>dravik::RecordController</name>
    <message>
        <source>摄像头无法录制：%1</source>
        <translation>The camera can’t record: %1</translation>
    </message>
    <message>
        <source>未授予输入监控权限：本次录制不会记录鼠标 / 按键。请允许 Dravik 读取键盘和鼠标事件后重新录制。</source>
        <translation>Input monitoring isn’t allowed, so this recording won’t show the mouse or keys. Allow Dravik to read keyboard and mouse events, then record again.</translation>
    </message>
    <message>
        <source>录制失败</source>
        <translation>Recording failed</translation>
    </message>
    <message>
        <source>没有找到可用的麦克风：请接入麦克风，并在声音设置里选择它作为输入设备</source>
        <translation>No usable microphone found. Connect one and choose it as the input device in the sound settings.</translation>
    </message>
    <message>
        <source>保存 GIF</source>
        <translation>Save GIF</translation>
    </message>
    <message>
        <source>保存录像</source>
        <translation>Save recording</translation>
    </message>
    <message>
        <source>GIF 动图 (*.gif)</source>
        <translation>GIF animation (*.gif)</translation>
    </message>
    <message>
        <source>MP4 视频 (*.mp4)</source>
        <translation>MP4 video (*.mp4)</translation>
    </message>
    <message>
        <source>无法写入：%1</source>
        <translation>Can’t write: %1</translation>
    </message>
    <message>
        <source>正在合成 GIF…</source>
        <translation>Making the GIF…</translation>
    </message>
    <message>
        <source>GIF 合成失败：%1</source>
        <translation>Couldn’t make the GIF: %1</translation>
    </message>
    <message>
        <source>这次录制没有麦克风声音：没有找到可用的麦克风。请接入麦克风，并在声音设置里把它选为输入设备。</source>
        <translation>This recording has no microphone sound: no microphone was found. Connect one and choose it as the input device in the sound settings.</translation>
    </message>
    <message>
        <source>摄像头不可用</source>
        <translation>Camera unavailable</translation>
    </message>
    <message>
        <source>录制声音</source>
        <translation>Recording audio</translation>
    </message>
    <message>
        <source>录屏权限</source>
        <translation>Recording permission</translation>
    </message>
</context>
<context>
    <name>dravik::StepRecordController</name>
    <message>
        <source>录制指南需要「输入监控」权限来记录点击：请在 系统设置 → 隐私与安全性 → 输入监控 里勾选 Dravik，然后重试。</source>
        <translation>Step guides need permission to read input to record clicks. Allow Dravik to monitor input, then try again.</translation>
    </message>
    <message>
        <source>无法创建操作指南目录</source>
        <translation>Can’t create the step guide folder</translation>
    </message>
    <message>
        <source>整个屏幕</source>
        <translation>Entire screen</translation>
    </message>
    <message>
        <source>选区 %1×%2</source>
        <translation>Selection %1×%2</translation>
    </message>
    <message>
        <source>无法开始取帧（需要「屏幕录制」权限）</source>
        <translation>Can’t start taking frames (screen recording permission needed)</translation>
    </message>
    <message>
        <source>无法监听鼠标点击</source>
        <translation>Can’t listen for mouse clicks</translation>
    </message>
    <message>
        <source>无法保存第 %1 步的截图：%2</source>
        <translation>Can’t save the capture of step %1: %2</translation>
    </message>
    <message>
        <source>无法保存操作指南，已录制的截图保留在：%1</source>
        <translation>Can’t save the step guide; the recorded captures are kept in %1</translation>
    </message>
</context>
<context>
    <name>dravik::WatermarkShape</name>
    <message>
        <source>上午</source>
        <translation>AM</translation>
    </message>
    <message>
        <source>下午</source>
        <translation>PM</translation>
    </message>
    <message>
        <source>平铺</source>
        <translation>Tile</translation>
    </message>
    <message>
        <source>右下角</source>
        <translation>Bottom right</translation>
    </message>
    <message>
        <source>左下角</source>
        <translation>Bottom left</translation>
    </message>
    <message>
        <source>右上角</source>
        <translation>Top right</translation>
    </message>
    <message>
        <source>左上角</source>
        <translation>Top left</translation>
    </message>
    <message>
        <source>顶部居中</source>
        <translation>Top centre</translation>
    </message>
    <message>
        <source>底部居中</source>
        <translation>Bottom centre</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>年月日</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>时分秒</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>时</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>12时</source>
        <translation>Hour (12h)</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Second</translation>
    </message>
    <message>
        <source>上午/下午</source>
        <translation>AM/PM</translation>
    </message>
</context>
<context>
    <name>dravik::platform::LinuxGlobalHotkey</name>
    <message>
        <source>按键组合无效</source>
        <translation>Invalid key combination</translation>
    </message>
    <message>
        <source>不支持的按键</source>
        <translation>Unsupported key</translation>
    </message>
    <message>
        <source>无法安装键盘钩子（错误码 %1）</source>
        <translation>Couldn’t install the keyboard hook (error %1)</translation>
    </message>
    <message>
        <source>该组合键已被其他程序占用</source>
        <translation>Another program already uses this combination</translation>
    </message>
</context>
<context>
    <name>dravik::platform::LinuxInputMonitor</name>
    <message>
        <source>无法安装键鼠监听</source>
        <translation>Couldn’t start listening to the keyboard and mouse</translation>
    </message>
</context>
<context>
    <name>dravik::platform::LinuxScreenCapturer</name>
    <message>
        <source>抓取屏幕失败：%1</source>
        <translation>Couldn’t capture the screen: %1</translation>
    </message>
</context>
<context>
    <name>dravik::platform::LinuxUpdater</name>
    <message>
        <source>检查更新失败：%1</source>
        <translation>Couldn’t check for updates: %1</translation>
    </message>
    <message>
        <source>当前已是最新版本。</source>
        <translation>You’re up to date.</translation>
    </message>
    <message>
        <source>下载地址必须使用 HTTPS</source>
        <translation>The download address must use HTTPS</translation>
    </message>
    <message>
        <source>更新没有有效的签名</source>
        <translation>The update has no valid signature</translation>
    </message>
    <message>
        <source>下载更新失败：%1</source>
        <translation>Couldn’t download the update: %1</translation>
    </message>
    <message>
        <source>下载的更新未通过签名校验，已丢弃。</source>
        <translation>The downloaded update failed the signature check and was discarded.</translation>
    </message>
    <message>
        <source>无法写入 %1</source>
        <translation>Can’t write %1</translation>
    </message>
    <message>
        <source>新版本 %1 已下载并通过签名校验，保存在：
%2
请退出 Dravik 后用系统的软件包工具安装。</source>
        <translation>Version %1 has been downloaded and its signature checked. It is saved in:
%2
Quit Dravik, then install it with your system’s package tool.</translation>
    </message>
    <message>
        <source>Dravik 更新</source>
        <translation>Dravik update</translation>
    </message>
</context>
<context>
    <name>dravik::record::Package</name>
    <message>
        <source>无法把录制解压到临时文件夹 %1：磁盘可能已满，或者没有写入权限。请腾出磁盘空间后再试。</source>
        <translation>Can’t unpack the recording into the temporary folder %1: the disk may be full, or writing there isn’t allowed. Free up disk space and try again.</translation>
    </message>
    <message>
        <source>「%1」不是完整的 Dravik 录制：文件可能已损坏，或者复制、下载没有完成。如果还有原文件，请重新复制一份再打开。</source>
        <translation>“%1” isn’t a complete Dravik recording: the file may be damaged, or a copy or download didn’t finish. If you still have the original, copy it again and open the new copy.</translation>
    </message>
    <message>
        <source>找不到文件「%1」：它可能已被移动或删除。</source>
        <translation>Can’t find the file “%1”: it may have been moved or deleted.</translation>
    </message>
    <message>
        <source>没有读取文件「%1」的权限。</source>
        <translation>You don’t have permission to read the file “%1”.</translation>
    </message>
    <message>
        <source>「%1」里没有视频，无法打开：它可能不是 Dravik 保存的录制，或者已损坏。</source>
        <translation>“%1” has no video in it and can’t be opened: it may not be a recording saved by Dravik, or it’s damaged.</translation>
    </message>
    <message>
        <source>保存已取消。</source>
        <translation>The save was cancelled.</translation>
    </message>
    <message>
        <source>不能把工程保存在录制本身的视频文件上：请换一个文件名。</source>
        <translation>The project can’t be saved over the recording’s own video file: choose another file name.</translation>
    </message>
</context>
<context>
    <name>dravik::ui::AttributeBar</name>
    <message>
        <source>系统默认</source>
        <translation>System default</translation>
    </message>
    <message>
        <source>更多颜色</source>
        <translation>More colours</translation>
    </message>
    <message>
        <source>当前颜色</source>
        <translation>Current colour</translation>
    </message>
    <message>
        <source>粗细</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>水印文字，点右侧时钟插入时间</source>
        <translation>Watermark text; click the clock to insert the time</translation>
    </message>
    <message>
        <source>插入时间</source>
        <translation>Insert time</translation>
    </message>
    <message>
        <source>水印排布方式</source>
        <translation>Watermark layout</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>字号</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>楔形</source>
        <translation>Wedge</translation>
    </message>
    <message>
        <source>空心</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>双向</source>
        <translation>Double-headed</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>智能整行：划过文字自动标记整行（需要文字识别）</source>
        <translation>Smart line: sweep over text to mark the whole line (needs text recognition)</translation>
    </message>
    <message>
        <source>智能整行</source>
        <translation>Smart line</translation>
    </message>
    <message>
        <source>点击或拖动，擦除碰到的标注</source>
        <translation>Click or drag to erase the annotations you touch</translation>
    </message>
    <message>
        <source>1 2 3</source>
        <translation>1 2 3</translation>
    </message>
    <message>
        <source>A B C</source>
        <translation>A B C</translation>
    </message>
    <message>
        <source>a b c</source>
        <translation>a b c</translation>
    </message>
    <message>
        <source>一 二 三</source>
        <translation>一 二 三</translation>
    </message>
    <message>
        <source>I II III</source>
        <translation>I II III</translation>
    </message>
    <message>
        <source>i ii iii</source>
        <translation>i ii iii</translation>
    </message>
    <message>
        <source>序号：改了之后，后面的序号自动顺延（没选中序号时 = 下一个要放的序号）</source>
        <translation>Number: later numbers follow on when you change it (with none selected, this is the next number placed)</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>Mosaic</translation>
    </message>
    <message>
        <source>模糊</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>模糊强度</source>
        <translation>Blur strength</translation>
    </message>
    <message>
        <source>马赛克块大小</source>
        <translation>Mosaic block size</translation>
    </message>
    <message>
        <source>只删主体，保留框内的背景</source>
        <translation>Remove only the subject, keep the background inside the box</translation>
    </message>
    <message>
        <source>整个框都补掉</source>
        <translation>Fill the whole box</translation>
    </message>
    <message>
        <source>淡</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>深</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>在画面上滚轮调整放大倍数</source>
        <translation>Scroll on the picture to change the zoom</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Corner radius</translation>
    </message>
</context>
<context>
    <name>dravik::ui::BackgroundPanel</name>
    <message>
        <source>背景</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>不使用背景</source>
        <translation>No background</translation>
    </message>
    <message>
        <source>纯色</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>渐变</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>生成的渐变背景</source>
        <translation>Generated gradient background</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>使用照片作背景</source>
        <translation>Use a photo as the background</translation>
    </message>
    <message>
        <source>模糊</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>模糊当前图片作背景</source>
        <translation>Use a blurred copy of this image as the background</translation>
    </message>
    <message>
        <source>未使用背景。下方的内边距 / 圆角 / 阴影仍可调整。</source>
        <translation>No background. Padding, corners and shadow below can still be changed.</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>照片</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>已选择照片 · 点击更换</source>
        <translation>Photo chosen · click to change</translation>
    </message>
    <message>
        <source>上传照片</source>
        <translation>Upload photo</translation>
    </message>
    <message>
        <source>模糊程度</source>
        <translation>Blur amount</translation>
    </message>
    <message>
        <source>轻度</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>深度</source>
        <translation>Heavy</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>选择模糊背景图片</source>
        <translation>Choose an image to blur for the background</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>比例</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>边距</source>
        <translation>Margin</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Corner radius</translation>
    </message>
    <message>
        <source>阴影</source>
        <translation>Shadow</translation>
    </message>
    <message>
        <source>内边距</source>
        <translation>Padding</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>W</translation>
    </message>
    <message>
        <source>高</source>
        <translation>H</translation>
    </message>
    <message>
        <source>随机配色</source>
        <translation>Random colours</translation>
    </message>
    <message>
        <source>重置全部</source>
        <translation>Reset all</translation>
    </message>
    <message>
        <source>选择背景照片</source>
        <translation>Choose a background photo</translation>
    </message>
    <message>
        <source>图片主色</source>
        <translation>Image colours</translation>
    </message>
    <message>
        <source>配色</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>种子  %1</source>
        <translation>Seed  %1</translation>
    </message>
    <message>
        <source>随机</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>无背景</source>
        <translation>No background</translation>
    </message>
    <message>
        <source>自己</source>
        <translation>Itself</translation>
    </message>
    <message>
        <source>用这张图自己（模糊后）当背景</source>
        <translation>Use this image itself, blurred, as the background</translation>
    </message>
    <message>
        <source>系统壁纸</source>
        <translation>Wallpaper</translation>
    </message>
    <message>
        <source>把当前桌面壁纸作为背景</source>
        <translation>Use the current desktop wallpaper as the background</translation>
    </message>
    <message>
        <source>我的照片</source>
        <translation>My photo</translation>
    </message>
    <message>
        <source>点击更换照片</source>
        <translation>Click to change the photo</translation>
    </message>
    <message>
        <source>选择一张自己的照片作为背景</source>
        <translation>Choose one of your photos as the background</translation>
    </message>
    <message>
        <source>画面</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>更多设置</source>
        <translation>More settings</translation>
    </message>
</context>
<context>
    <name>dravik::ui::BusyCard</name>
    <message>
        <source>已复制</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>复制链接</source>
        <translation>Copy link</translation>
    </message>
    <message>
        <source>设置密码</source>
        <translation>Set password</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Copy failed</translation>
    </message>
</context>
<context>
    <name>dravik::ui::CaptureOverlay</name>
    <message>
        <source>%1 收在这里，点箭头展开，还可自行配置</source>
        <translation>%1 are tucked away here. Click the arrow to show them, or customise the toolbar.</translation>
    </message>
    <message>
        <source>长截图没有拼出内容，再次操作将输出当前选区</source>
        <translation>The scrolling capture stitched nothing; doing it again gives the current selection</translation>
    </message>
    <message>
        <source>请先框选要拼接的区域</source>
        <translation>Select the area to stitch first</translation>
    </message>
    <message>
        <source>选区太小，长截图需要一块足够大的区域</source>
        <translation>The selection is too small for a scrolling capture</translation>
    </message>
    <message>
        <source>没有拼出内容：滚动页面后再试</source>
        <translation>Nothing stitched yet: scroll the page and try again</translation>
    </message>
    <message>
        <source>Shift 切换 · C 复制</source>
        <translation>Shift switch · C copy</translation>
    </message>
    <message>
        <source>滚轮</source>
        <translation>Wheel</translation>
    </message>
    <message>
        <source>调整粗细</source>
        <translation>Change width</translation>
    </message>
    <message>
        <source>Shift + 拖拽</source>
        <translation>Shift + drag</translation>
    </message>
    <message>
        <source>保持正方形</source>
        <translation>Keep it square</translation>
    </message>
    <message>
        <source>保持正圆</source>
        <translation>Keep it round</translation>
    </message>
    <message>
        <source>起点到光标画直线</source>
        <translation>Straight line from the start to the pointer</translation>
    </message>
    <message>
        <source>拖拽</source>
        <translation>Drag</translation>
    </message>
    <message>
        <source>框选范围，整块高亮</source>
        <translation>Frame an area to highlight it</translation>
    </message>
    <message>
        <source>点击 / 拖动</source>
        <translation>Click / drag</translation>
    </message>
    <message>
        <source>擦除碰到的标注</source>
        <translation>Erase the annotations you touch</translation>
    </message>
    <message>
        <source>点击</source>
        <translation>Click</translation>
    </message>
    <message>
        <source>添加序号</source>
        <translation>Add a number</translation>
    </message>
    <message>
        <source>给选中的序号输入文字</source>
        <translation>Type text for the selected number</translation>
    </message>
    <message>
        <source>调整字号</source>
        <translation>Change font size</translation>
    </message>
    <message>
        <source>框选要打码的区域</source>
        <translation>Frame the area to obscure</translation>
    </message>
    <message>
        <source>调整马赛克 / 模糊强度</source>
        <translation>Change mosaic / blur strength</translation>
    </message>
    <message>
        <source>框选</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>用周围背景覆盖遮住内容</source>
        <translation>Cover the content with the surrounding background</translation>
    </message>
    <message>
        <source>框选高亮区域，周围压暗</source>
        <translation>Frame an area to spotlight; the rest dims</translation>
    </message>
    <message>
        <source>正方形 / 正圆</source>
        <translation>Square / circle</translation>
    </message>
    <message>
        <source>输入文字</source>
        <translation>Type text</translation>
    </message>
    <message>
        <source>在属性栏输入后立即出现水印</source>
        <translation>Type in the attribute bar and the watermark appears</translation>
    </message>
    <message>
        <source>点击时间块</source>
        <translation>Click a time block</translation>
    </message>
    <message>
        <source>插入当前时间（退格整块删除）</source>
        <translation>Insert the current time (Backspace removes the whole block)</translation>
    </message>
    <message>
        <source>调整透明度</source>
        <translation>Change opacity</translation>
    </message>
    <message>
        <source>Shift + 滚轮</source>
        <translation>Shift + wheel</translation>
    </message>
    <message>
        <source>调整大小</source>
        <translation>Change size</translation>
    </message>
    <message>
        <source>框选要放大的区域</source>
        <translation>Frame the area to magnify</translation>
    </message>
    <message>
        <source>调整放大倍数</source>
        <translation>Change zoom</translation>
    </message>
    <message>
        <source>添加文字</source>
        <translation>Add text</translation>
    </message>
    <message>
        <source>快速录制</source>
        <translation>Quick recording</translation>
    </message>
    <message>
        <source>光标 / 点击 / 按键录进画面，录完弹出保存框</source>
        <translation>Records pointer, clicks and keys into the video, then asks where to save</translation>
    </message>
    <message>
        <source>录制 GIF</source>
        <translation>Record GIF</translation>
    </message>
    <message>
        <source>同上，录完自动转成动图</source>
        <translation>The same, then turned into a GIF</translation>
    </message>
    <message>
        <source>录制并编辑</source>
        <translation>Record and edit</translation>
    </message>
    <message>
        <source>光标 / 按键不烧录进画面，录完进编辑页加特效</source>
        <translation>Keeps pointer and keys separate and opens the editor for effects</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>调整录制范围</source>
        <translation>Adjust the recording area</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>取消录屏</source>
        <translation>Cancel recording</translation>
    </message>
    <message>
        <source>拖拽文字</source>
        <translation>Drag over text</translation>
    </message>
    <message>
        <source>像文本一样选中（可跨行）</source>
        <translation>Select it like text (across lines too)</translation>
    </message>
    <message>
        <source>点击文字</source>
        <translation>Click text</translation>
    </message>
    <message>
        <source>选中整行（Ctrl / Shift 多选）</source>
        <translation>Select the whole line (Ctrl / Shift for more)</translation>
    </message>
    <message>
        <source>复制所选文字（没选 = 全部）</source>
        <translation>Copy the selected text (all if none)</translation>
    </message>
    <message>
        <source>关闭文字识别</source>
        <translation>Close text recognition</translation>
    </message>
    <message>
        <source>取消截图</source>
        <translation>Cancel capture</translation>
    </message>
    <message>
        <source>快速复制</source>
        <translation>Quick copy</translation>
    </message>
    <message>
        <source>框选全屏</source>
        <translation>Select full screen</translation>
    </message>
    <message>
        <source>复制选区</source>
        <translation>Copy selection</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>Save capture</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>上一个历史截图</source>
        <translation>Previous capture in history</translation>
    </message>
    <message>
        <source>下一个历史截图</source>
        <translation>Next capture in history</translation>
    </message>
    <message>
        <source>请先拖拽选定识别区域</source>
        <translation>Drag to select the area to recognise first</translation>
    </message>
    <message>
        <source>正在识别...</source>
        <translation>Recognising…</translation>
    </message>
    <message>
        <source>文字识别失败，请重试</source>
        <translation>Text recognition failed. Try again.</translation>
    </message>
    <message>
        <source>未识别到文字，请重试</source>
        <translation>No text found. Try again.</translation>
    </message>
    <message>
        <source>已复制全部文字</source>
        <translation>All text copied</translation>
    </message>
    <message>
        <source>已复制所选文字</source>
        <translation>Selected text copied</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>Couldn’t write to the clipboard. Please try again</translation>
    </message>
    <message>
        <source>现在滚动页面，滚完按 Enter</source>
        <translation>Scroll the page now, then press Enter</translation>
    </message>
    <message>
        <source>有些行没能拼上：往回滚动，再慢一些</source>
        <translation>Rows are being lost: scroll back, and more slowly</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ColorBoard</name>
    <message>
        <source>十六进制颜色值（例如 F93442）</source>
        <translation>Hex colour value (for example F93442)</translation>
    </message>
    <message>
        <source>色板</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>恢复成默认的 10 个预设色（自己加的、删掉的、排过序的都还原）</source>
        <translation>Restore the 10 default colours (undoes additions, removals and reordering)</translation>
    </message>
    <message>
        <source>色板是空的：点 ＋ 加入当前颜色，或点「重置」恢复默认。按住色块拖动可以调整顺序</source>
        <translation>The palette is empty. Click ＋ to add the current colour, or “Reset” for the defaults. Drag a swatch to reorder.</translation>
    </message>
</context>
<context>
    <name>dravik::ui::EditCanvas</name>
    <message>
        <source>裁切区域无效</source>
        <translation>Invalid crop area</translation>
    </message>
    <message>
        <source>裁剪完成</source>
        <translation>Cropped</translation>
    </message>
</context>
<context>
    <name>dravik::ui::EditHomeWindow</name>
    <message>
        <source>点击选择图片，或把图片拖到这里</source>
        <translation>Click to choose an image, or drop one here</translation>
    </message>
    <message>
        <source>支持 PNG / JPG / WebP / BMP / GIF</source>
        <translation>PNG, JPG, WebP, BMP and GIF</translation>
    </message>
    <message>
        <source>图片编辑</source>
        <translation>Image editor</translation>
    </message>
    <message>
        <source>选一张图片开始：加背景、裁剪、拼接、标注，一次完成。</source>
        <translation>Choose an image to start: add a background, crop, stitch and annotate in one place.</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Choose image</translation>
    </message>
    <message>
        <source>从剪贴板打开</source>
        <translation>Open from clipboard</translation>
    </message>
    <message>
        <source>最近的截图</source>
        <translation>Recent captures</translation>
    </message>
    <message>
        <source>查看全部</source>
        <translation>View all</translation>
    </message>
    <message>
        <source>还没有截图历史。截一张图，它就会出现在这里。</source>
        <translation>No captures yet. Take one and it appears here.</translation>
    </message>
    <message>
        <source>查看全部（%1）</source>
        <translation>View all (%1)</translation>
    </message>
    <message>
        <source>%1（图像缺失）</source>
        <translation>%1 (image missing)</translation>
    </message>
    <message>
        <source>删除这条历史</source>
        <translation>Delete this entry</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>这张截图和它的文件会被删除，无法恢复。</source>
        <translation>This capture and its file will be deleted. This can’t be undone.</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Couldn’t delete</translation>
    </message>
    <message>
        <source>这条历史没有删除，它可能已不存在，或文件无法写入。</source>
        <translation>The entry wasn’t deleted. It may be gone already, or its file can’t be written.</translation>
    </message>
    <message>
        <source>选择要编辑的图片</source>
        <translation>Choose an image to edit</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</translation>
    </message>
</context>
<context>
    <name>dravik::ui::EditNoticeBar</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>dravik::ui::EditWindow</name>
    <message>
        <source>图片编辑</source>
        <translation>Image editor</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>适应窗口</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message>
        <source>展开侧边栏</source>
        <translation>Show sidebar</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>收起侧边栏</source>
        <translation>Hide sidebar</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>拼接</source>
        <translation>Stitch</translation>
    </message>
    <message>
        <source>标注</source>
        <translation>Annotate</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>选择一个工具后，在这里调整它的样式。</source>
        <translation>Choose a tool to change its style here.</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>比例</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>自由</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>原始</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>旋转与翻转</source>
        <translation>Rotate and flip</translation>
    </message>
    <message>
        <source>向左旋转 90°</source>
        <translation>Rotate 90° left</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Flip horizontally</translation>
    </message>
    <message>
        <source>旋转图片</source>
        <translation>Rotate image</translation>
    </message>
    <message>
        <source>旋转需要先将背景和标注合成到图片上，合成后背景和标注将无法编辑。是否继续？</source>
        <translation>Rotating first merges the background and annotations into the image; they can’t be edited afterwards. Continue?</translation>
    </message>
    <message>
        <source>镜像翻转</source>
        <translation>Flip image</translation>
    </message>
    <message>
        <source>翻转需要先将背景和标注合成到图片上，合成后背景和标注将无法编辑。是否继续？</source>
        <translation>Flipping first merges the background and annotations into the image; they can’t be edited afterwards. Continue?</translation>
    </message>
    <message>
        <source>合并</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>留在拼接</source>
        <translation>Stay in stitching</translation>
    </message>
    <message>
        <source>先合并成一张图片</source>
        <translation>Merge into one image first</translation>
    </message>
    <message>
        <source>裁剪和旋转要先把拼接的图片合并成一张图片，图片之间的空隙会变成透明。合并后就不能再单独调整每张图的位置和大小了。</source>
        <translation>Cropping and rotating first merge the stitched images into one; gaps between them become transparent. After merging, the images can’t be moved or resized separately.</translation>
    </message>
    <message>
        <source>选择截图</source>
        <translation>Choose capture</translation>
    </message>
    <message>
        <source>导入图片</source>
        <translation>Import image</translation>
    </message>
    <message>
        <source>自动吸附</source>
        <translation>Snap</translation>
    </message>
    <message>
        <source>拼合</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>拖入图片或点上面的按钮添加；拖动图片移动位置，拖四角缩放，点右上角 × 删除。</source>
        <translation>Drop images here or use the buttons above. Drag an image to move it, drag its corners to resize, click × to remove.</translation>
    </message>
    <message>
        <source>图片可以随时回到这里继续调整位置和大小，标注不会跟着动。裁剪和旋转前要先点「拼合」合成一张图片，空隙会变成透明。</source>
        <translation>You can come back here to move and resize images at any time; annotations stay where they are. Before cropping or rotating, click “Merge” to make one image; gaps become transparent.</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</translation>
    </message>
    <message numerus="yes">
        <source>已插入 %n 张</source>
        <translation>
            <numerusform>%n image inserted</numerusform>
            <numerusform>%n images inserted</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dravik::ui::FeedbackDialog</name>
    <message>
        <source>发送反馈</source>
        <translation>Send feedback</translation>
    </message>
    <message>
        <source>告诉我们哪里不对，或者你想要什么。留下邮箱的话，我们会直接回复你。</source>
        <translation>Tell us what went wrong or what you’d like. Leave your e‑mail and we’ll reply.</translation>
    </message>
    <message>
        <source>出了问题</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>功能建议</source>
        <translation>Suggestion</translation>
    </message>
    <message>
        <source>其它咨询</source>
        <translation>Other question</translation>
    </message>
    <message>
        <source>发生了什么？你期望的是什么？复现步骤越具体越好。</source>
        <translation>What happened, and what did you expect? The more precise the steps, the better.</translation>
    </message>
    <message>
        <source>联系邮箱（可选，用于回复你）</source>
        <translation>Your e‑mail (optional, for our reply)</translation>
    </message>
    <message>
        <source>添加截图…</source>
        <translation>Add capture…</translation>
    </message>
    <message>
        <source>粘贴剪贴板里的图</source>
        <translation>Paste image from clipboard</translation>
    </message>
    <message>
        <source>附带环境信息</source>
        <translation>Include system information</translation>
    </message>
    <message>
        <source>附带最近的运行日志（最多 500 KB）</source>
        <translation>Include the recent log (up to 500 KB)</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>选择截图</source>
        <translation>Choose capture</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.webp *.bmp *.gif)</source>
        <translation>Images (*.png *.jpg *.jpeg *.webp *.bmp *.gif)</translation>
    </message>
    <message>
        <source>这张图读不出来：%1</source>
        <translation>Can’t read this image: %1</translation>
    </message>
    <message>
        <source>剪贴板里没有图片。</source>
        <translation>There’s no image on the clipboard.</translation>
    </message>
    <message>
        <source>发送中…</source>
        <translation>Sending…</translation>
    </message>
    <message>
        <source>请多写几个字，让我们知道发生了什么。</source>
        <translation>Please write a little more so we know what happened.</translation>
    </message>
    <message>
        <source>邮箱格式不对（可以留空）。</source>
        <translation>That e‑mail address doesn’t look right (you can leave it empty).</translation>
    </message>
    <message>
        <source>反馈服务暂时不可用。</source>
        <translation>The feedback service isn’t available right now.</translation>
    </message>
    <message>
        <source>已收到，谢谢！反馈编号 %1。</source>
        <translation>Received, thank you! Feedback number %1.</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>最近发得有点频繁，请稍后再试（内容还在）。</source>
        <translation>You’ve sent a lot recently. Try again later (your text is kept).</translation>
    </message>
    <message>
        <source>网络出错了，内容还在，可以再试一次。</source>
        <translation>Network error. Your text is kept; you can try again.</translation>
    </message>
    <message>
        <source>发送失败（%1），内容还在，可以再试一次。</source>
        <translation>Sending failed (%1). Your text is kept; you can try again.</translation>
    </message>
    <message numerus="yes">
        <source>
有 %n 个附件没传上去，文字内容已完整收到。</source>
        <translation>
            <numerusform>
%n attachment didn’t upload; your message arrived in full.</numerusform>
            <numerusform>
%n attachments didn’t upload; your message arrived in full.</numerusform>
        </translation>
    </message>
    <message>
        <source>发送失败（%1），内容还在，可以再试一次，或发邮件到%2。</source>
        <translation>Sending failed (%1). Your text is kept; try again, or write to %2.</translation>
    </message>
    <message numerus="yes">
        <source>最多添加 %n 张截图。</source>
        <translation>
            <numerusform>You can add up to %n capture.</numerusform>
            <numerusform>You can add up to %n captures.</numerusform>
        </translation>
    </message>
    <message>
        <source>没有配置在线服务，反馈发不出去（内容还在）。请把 DRAVIK_API_BASE 设为服务地址后重新启动。</source>
        <translation>No online service is configured, so feedback can&apos;t be sent (your text is kept). Set DRAVIK_API_BASE to the service&apos;s address and restart.</translation>
    </message>
</context>
<context>
    <name>dravik::ui::FrameSource</name>
    <message>
        <source>读不到视频画面</source>
        <translation>Can’t read the video picture</translation>
    </message>
</context>
<context>
    <name>dravik::ui::HistoryWindow</name>
    <message>
        <source>无法读取图像</source>
        <translation>Can&apos;t read the image</translation>
    </message>
    <message>
        <source>无法读取这张截图的图像文件，它可能已损坏。</source>
        <translation>Can&apos;t read this capture&apos;s image file. It may be damaged.</translation>
    </message>
    <message>
        <source>无法读取这张截图的图像文件，它可能已损坏：%1
请从备份恢复这个文件，或删除这条记录。</source>
        <translation>Can&apos;t read this capture&apos;s image file. It may be damaged: %1
Restore the file from a backup, or delete this record.</translation>
    </message>
    <message>
        <source>截图历史</source>
        <translation>Capture history</translation>
    </message>
    <message>
        <source>占用 %1</source>
        <translation>%1 used</translation>
    </message>
    <message>
        <source>不到 1 MB</source>
        <translation>Under 1 MB</translation>
    </message>
    <message>
        <source>文字索引 %1 / %2</source>
        <translation>Text index %1 / %2</translation>
    </message>
    <message>
        <source>操作指南和录制工程会一并删除，无法恢复；你自己保存的视频 / GIF 文件不会被删除。</source>
        <translation>Step guides and recording projects are deleted too and can’t be recovered; video and GIF files you saved yourself are kept.</translation>
    </message>
    <message>
        <source>只删除历史记录和缩略图，视频 / GIF 文件本身不会被删除。</source>
        <translation>Only the history entry and thumbnail are deleted; the video or GIF file itself is kept.</translation>
    </message>
    <message>
        <source>原图和缩略图会一并删除，无法恢复。</source>
        <translation>The original image and thumbnail are deleted too and can’t be recovered.</translation>
    </message>
    <message>
        <source>确定删除这条截图历史吗？</source>
        <translation>Delete this history entry?</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>删除截图历史</source>
        <translation>Delete from history</translation>
    </message>
    <message>
        <source>无法删除：历史记录没有写入磁盘，记录保持不变。</source>
        <translation>Couldn’t delete: the history couldn’t be written to disk, so nothing changed.</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>无法写入：%1</source>
        <translation>Can’t write: %1</translation>
    </message>
    <message>
        <source>显示侧栏</source>
        <translation>Show sidebar</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>缩略图大小</source>
        <translation>Thumbnail size</translation>
    </message>
    <message>
        <source>排列方式</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>最新在前</source>
        <translation>Newest first</translation>
    </message>
    <message>
        <source>搜索：文字、#标签、app:应用</source>
        <translation>Search: text, #tag, app:name</translation>
    </message>
    <message>
        <source>最早在前</source>
        <translation>Oldest first</translation>
    </message>
    <message>
        <source>历史</source>
        <translation>History</translation>
    </message>
    <message>
        <source>收起侧栏</source>
        <translation>Hide sidebar</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>等高行</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>列表</source>
        <translation>List</translation>
    </message>
    <message>
        <source>返回网格（Esc）</source>
        <translation>Back to grid (Esc)</translation>
    </message>
    <message>
        <source>下载（另存为…）</source>
        <translation>Download (Save as…)</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>上一张（←）</source>
        <translation>Previous (←)</translation>
    </message>
    <message>
        <source>下一张（→）</source>
        <translation>Next (→)</translation>
    </message>
    <message>
        <source>信息面板</source>
        <translation>Info panel</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>拖拽</source>
        <translation>Drag</translation>
    </message>
    <message>
        <source>按住拖到其它应用或文件管理器里</source>
        <translation>Drag into another app or the file manager</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>分享…</source>
        <translation>Share…</translation>
    </message>
    <message>
        <source>复制图片</source>
        <translation>Copy image</translation>
    </message>
    <message>
        <source>上传到云并复制链接</source>
        <translation>Upload and copy link</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Favourite</translation>
    </message>
    <message>
        <source>添加备注（可用于搜索）</source>
        <translation>Add a note (searchable)</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>＋ 添加标签</source>
        <translation>＋ Add tag</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>分享记录</source>
        <translation>Shares</translation>
    </message>
    <message>
        <source>图中文字</source>
        <translation>Text in image</translation>
    </message>
    <message>
        <source>复制文字</source>
        <translation>Copy text</translation>
    </message>
    <message>
        <source>没有识别到文字</source>
        <translation>No text found</translation>
    </message>
    <message>
        <source>还没有历史记录。截图、录屏或录制指南之后，它们会出现在这里。
也可以把图片拖进来导入。</source>
        <translation>No history yet. Your captures, recordings and step guides appear here.
You can also drop images here to import them.</translation>
    </message>
    <message>
        <source>没有符合条件的记录。</source>
        <translation>Nothing matches.</translation>
    </message>
    <message>
        <source>%1 / %2 张</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 张</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>今天</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>昨天</source>
        <translation>Yesterday</translation>
    </message>
    <message>
        <source>%1 · %2 张</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>加标签</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>分享</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>取消选择</source>
        <translation>Deselect</translation>
    </message>
    <message>
        <source>添加标签</source>
        <translation>Add tag</translation>
    </message>
    <message>
        <source>取消收藏</source>
        <translation>Remove from favourites</translation>
    </message>
    <message>
        <source>已上传</source>
        <translation>Uploaded</translation>
    </message>
    <message>
        <source>未上传</source>
        <translation>Not uploaded</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>指南</source>
        <translation>Guides</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>近 7 天</source>
        <translation>Last 7 days</translation>
    </message>
    <message>
        <source>近 30 天</source>
        <translation>Last 30 days</translation>
    </message>
    <message>
        <source>重命名标签…</source>
        <translation>Rename tag…</translation>
    </message>
    <message>
        <source>删除标签</source>
        <translation>Delete tag</translation>
    </message>
    <message>
        <source>重命名标签</source>
        <translation>Rename tag</translation>
    </message>
    <message>
        <source>把标签「%1」改名为（改成已有的标签名 = 合并）：</source>
        <translation>Rename the tag “%1” to (an existing tag name merges them):</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>从所有截图上移除标签「%1」吗？

截图本身不会被删除。</source>
        <translation>Remove the tag “%1” from all captures?

The captures themselves are kept.</translation>
    </message>
    <message>
        <source>分享记录 · %1</source>
        <translation>Shares · %1</translation>
    </message>
    <message>
        <source>已复制 ✓</source>
        <translation>Copied ✓</translation>
    </message>
    <message>
        <source>点击复制链接</source>
        <translation>Click to copy the link</translation>
    </message>
    <message>
        <source>永久</source>
        <translation>Forever</translation>
    </message>
    <message>
        <source>%1 过期</source>
        <translation>Expired %1</translation>
    </message>
    <message>
        <source>%1 到期</source>
        <translation>Expires %1</translation>
    </message>
    <message>
        <source>有密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>被举报</source>
        <translation>Reported</translation>
    </message>
    <message>
        <source>重命名云端文件…</source>
        <translation>Rename cloud file…</translation>
    </message>
    <message>
        <source>重命名云端文件</source>
        <translation>Rename cloud file</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>复制链接</source>
        <translation>Copy link</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>More</translation>
    </message>
    <message>
        <source>链接设置…</source>
        <translation>Link settings…</translation>
    </message>
    <message>
        <source>作废链接…</source>
        <translation>Disable link…</translation>
    </message>
    <message>
        <source>作废链接</source>
        <translation>Disable link</translation>
    </message>
    <message>
        <source>作废这条链接？访客将无法再打开，云端文件仍保留。</source>
        <translation>Disable this link? Visitors can no longer open it; the file stays in your cloud space.</translation>
    </message>
    <message>
        <source>作废</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>从云端删除…</source>
        <translation>Delete from cloud…</translation>
    </message>
    <message>
        <source>从云端删除</source>
        <translation>Delete from cloud</translation>
    </message>
    <message>
        <source>从云端删除这个文件？链接会立即失效，本机历史记录仍保留。</source>
        <translation>Delete this file from the cloud? Its link stops working at once; the history entry on this computer is kept.</translation>
    </message>
    <message>
        <source>移除记录</source>
        <translation>Remove entry</translation>
    </message>
    <message>
        <source>收起更早的记录</source>
        <translation>Hide older entries</translation>
    </message>
    <message>
        <source>步骤</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>时长</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>窗口</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>上传到云并复制链接（内容没变就直接复制已有链接）</source>
        <translation>Upload and copy link (copies the existing link if nothing changed)</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>Recognition failed</translation>
    </message>
    <message>
        <source>正在识别…</source>
        <translation>Recognising…</translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>在视频编辑页中打开</source>
        <translation>Open in video editor</translation>
    </message>
    <message>
        <source>在指南编辑页中打开</source>
        <translation>Open in guide editor</translation>
    </message>
    <message>
        <source>图像缺失</source>
        <translation>Image missing</translation>
    </message>
    <message>
        <source>已封禁</source>
        <translation>Blocked</translation>
    </message>
    <message>
        <source>复核中</source>
        <translation>Under review</translation>
    </message>
    <message>
        <source>已从云端删除</source>
        <translation>Deleted from cloud</translation>
    </message>
    <message>
        <source>已作废</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>已过期</source>
        <translation>Expired</translation>
    </message>
    <message>
        <source>有效</source>
        <translation>Active</translation>
    </message>
    <message numerus="yes">
        <source>确定删除选中的 %n 条截图历史吗？</source>
        <translation>
            <numerusform>Delete the selected history entry?</numerusform>
            <numerusform>Delete the %n selected history entries?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>给选中的 %n 张截图添加标签：</source>
        <translation>
            <numerusform>Tag for the selected capture:</numerusform>
            <numerusform>Tag for the %n selected captures:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已选 %n 项</source>
        <translation>
            <numerusform>%n selected</numerusform>
            <numerusform>%n selected</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>显示更早的 %n 条</source>
        <translation>
            <numerusform>Show %n older</numerusform>
            <numerusform>Show %n older</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 步</source>
        <translation>
            <numerusform>%n step</numerusform>
            <numerusform>%n steps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个字符</source>
        <translation>
            <numerusform>%n character</numerusform>
            <numerusform>%n characters</numerusform>
        </translation>
    </message>
    <message>
        <source>在文件夹中显示</source>
        <translation>Show in folder</translation>
    </message>
    <message>
        <source>这台电脑上没有能打开文件夹的程序。请安装一个文件管理器（例如 Thunar、PCManFM 或 Nautilus）。文件位于：%1</source>
        <translation>No program on this computer can open folders. Install a file manager (such as Thunar, PCManFM or Nautilus). The file is at: %1</translation>
    </message>
    <message>
        <source>找不到这个文件：%1</source>
        <translation>This file can&apos;t be found: %1</translation>
    </message>
    <message>
        <source>无法复制文字</source>
        <translation>Text not copied</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>Couldn’t write to the clipboard. Please try again</translation>
    </message>
</context>
<context>
    <name>dravik::ui::LongCaptureToolbar</name>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>dravik::ui::MediaPreview</name>
    <message>
        <source>播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>视频文件缺失</source>
        <translation>Video file missing</translation>
    </message>
    <message>
        <source>无法读取这个视频</source>
        <translation>Can’t read this video</translation>
    </message>
    <message>
        <source>GIF 文件缺失</source>
        <translation>GIF file missing</translation>
    </message>
    <message>
        <source>无法读取这个 GIF</source>
        <translation>Can’t read this GIF</translation>
    </message>
    <message>
        <source>操作指南缺失或已损坏</source>
        <translation>Step guide missing or damaged</translation>
    </message>
    <message>
        <source>（未命名）</source>
        <translation>(Untitled)</translation>
    </message>
    <message>
        <source>这份操作指南里还没有可见的步骤</source>
        <translation>This step guide has no visible steps yet</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>dravik::ui::MoreColorsButton</name>
    <message>
        <source>更多颜色 / 我的颜色</source>
        <translation>More colours / my colours</translation>
    </message>
</context>
<context>
    <name>dravik::ui::OcrPanel</name>
    <message>
        <source>文字识别</source>
        <translation>Text recognition</translation>
    </message>
    <message>
        <source>关闭文字识别（Esc）</source>
        <translation>Close text recognition (Esc)</translation>
    </message>
    <message>
        <source>复制全部</source>
        <translation>Copy all</translation>
    </message>
    <message numerus="yes">
        <source>%n 行</source>
        <translation>
            <numerusform>%n line</numerusform>
            <numerusform>%n lines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>复制所选（%n 行）</source>
        <translation>
            <numerusform>Copy selected (%n line)</numerusform>
            <numerusform>Copy selected (%n lines)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dravik::ui::PinWindow</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>打开标注工具…</source>
        <translation>Annotate…</translation>
    </message>
    <message>
        <source>复制图片</source>
        <translation>Copy image</translation>
    </message>
    <message>
        <source>上传到云</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>复制所选文字</source>
        <translation>Copy selected text</translation>
    </message>
    <message>
        <source>退出文字选择</source>
        <translation>Leave text selection</translation>
    </message>
    <message>
        <source>提取文字</source>
        <translation>Recognise text</translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>解除锁定</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>锁定</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>阴影</source>
        <translation>Shadow</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Corner radius</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>点击穿透</source>
        <translation>Click-through</translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation>Recognising text…</translation>
    </message>
    <message>
        <source>文字识别失败</source>
        <translation>Text recognition failed</translation>
    </message>
    <message>
        <source>没有识别到文字</source>
        <translation>No text found</translation>
    </message>
    <message>
        <source>拖动选取文字 · %1 复制 · Esc 退出</source>
        <translation>Drag to select text · %1 copies · Esc leaves</translation>
    </message>
    <message>
        <source>已复制所选文字</source>
        <translation>Selected text copied</translation>
    </message>
    <message>
        <source>已复制全部文字</source>
        <translation>All text copied</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>Couldn’t write to the clipboard. Please try again</translation>
    </message>
</context>
<context>
    <name>dravik::ui::RecordPanel</name>
    <message>
        <source>摄像头</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>系统音频</source>
        <translation>System audio</translation>
    </message>
    <message>
        <source>点击效果</source>
        <translation>Click effect</translation>
    </message>
    <message>
        <source>按键效果</source>
        <translation>Key display</translation>
    </message>
    <message>
        <source>快速录制</source>
        <translation>Quick recording</translation>
    </message>
    <message>
        <source>录制 GIF</source>
        <translation>Record GIF</translation>
    </message>
    <message>
        <source>录制并编辑</source>
        <translation>Record and edit</translation>
    </message>
    <message>
        <source>声音服务（PulseAudio）没有运行，录不到声音。启动它后重新打开录屏面板。</source>
        <translation>The sound server (PulseAudio) is not running, so no sound can be recorded. Start it, then open the recording panel again.</translation>
    </message>
    <message>
        <source>没有找到麦克风：请接入麦克风，并在声音设置里把它选为输入设备。</source>
        <translation>No microphone found: connect one and choose it as the input device in the sound settings.</translation>
    </message>
    <message>
        <source>没有可用的播放设备，录不到系统声音：请在声音设置里选择一个输出设备。</source>
        <translation>No playback device is available, so system sound cannot be recorded: choose an output device in the sound settings.</translation>
    </message>
</context>
<context>
    <name>dravik::ui::RecordToolbar</name>
    <message>
        <source>丢弃当前录制内容，重新开始？</source>
        <translation>Discard this recording and start again?</translation>
    </message>
    <message>
        <source>重新开始</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>结束录制并保存？</source>
        <translation>Stop recording and save?</translation>
    </message>
    <message>
        <source>终止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>删除本次录制？无法恢复。</source>
        <translation>Delete this recording? This can’t be undone.</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Start recording</translation>
    </message>
    <message>
        <source>快速</source>
        <translation>Quick</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Video</translation>
    </message>
</context>
<context>
    <name>dravik::ui::SettingsWindow</name>
    <message>
        <source>Dravik 设置</source>
        <translation>Dravik settings</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>General</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>录屏</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>指南</source>
        <translation>Guides</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>账号与授权</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>未登录</source>
        <translation>Not signed in</translation>
    </message>
    <message>
        <source>登录账号后即可使用云空间。</source>
        <translation>Sign in to use your cloud space.</translation>
    </message>
    <message>
        <source>登录账号</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>使用云空间需要登录</source>
        <translation>Sign in to use the cloud space</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>在浏览器中登录</source>
        <translation>Sign in with browser</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>账号网页</source>
        <translation>Account page</translation>
    </message>
    <message>
        <source>在网页上修改昵称和头像，管理云空间里的上传。</source>
        <translation>Change your nickname and avatar and manage your uploads on the web.</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Sign out</translation>
    </message>
    <message>
        <source>云空间</source>
        <translation>Cloud space</translation>
    </message>
    <message>
        <source>1 天</source>
        <translation>1 day</translation>
    </message>
    <message>
        <source>7 天</source>
        <translation>7 days</translation>
    </message>
    <message>
        <source>30 天</source>
        <translation>30 days</translation>
    </message>
    <message>
        <source>永久</source>
        <translation>Forever</translation>
    </message>
    <message>
        <source>分享链接有效期</source>
        <translation>Share link lifetime</translation>
    </message>
    <message>
        <source>新分享链接多久后失效。</source>
        <translation>How long new share links stay valid.</translation>
    </message>
    <message>
        <source>在浏览器里完成登录。确认码：%1</source>
        <translation>Finish signing in in your browser. Code: %1</translation>
    </message>
    <message>
        <source>刷新中…</source>
        <translation>Refreshing…</translation>
    </message>
    <message>
        <source>已刷新</source>
        <translation>Refreshed</translation>
    </message>
    <message>
        <source>删除账号</source>
        <translation>Delete account</translation>
    </message>
    <message>
        <source>官网</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>帮助与常见问题</source>
        <translation>Help and FAQ</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>Privacy policy</translation>
    </message>
    <message>
        <source>服务条款</source>
        <translation>Terms of service</translation>
    </message>
    <message>
        <source>反馈邮箱</source>
        <translation>Support e‑mail</translation>
    </message>
    <message>
        <source>已复制 %1</source>
        <translation>Copied %1</translation>
    </message>
    <message>
        <source>发送反馈…</source>
        <translation>Send feedback…</translation>
    </message>
    <message>
        <source>意见与问题</source>
        <translation>Questions and suggestions</translation>
    </message>
    <message>
        <source>写下问题或建议，可附截图；留邮箱我们会回复</source>
        <translation>Describe a problem or idea, attach screenshots; leave your e‑mail for a reply</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Software update</translation>
    </message>
    <message>
        <source>当前版本 v%1</source>
        <translation>Current version v%1</translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation>Check for updates automatically</translation>
    </message>
    <message>
        <source>框选区域并标注。</source>
        <translation>Select an area and annotate.</translation>
    </message>
    <message>
        <source>长截图</source>
        <translation>Scrolling capture</translation>
    </message>
    <message>
        <source>框选后自动滚动拼接。</source>
        <translation>Select, then scroll and stitch.</translation>
    </message>
    <message>
        <source>开始 / 停止录屏。</source>
        <translation>Start / stop recording.</translation>
    </message>
    <message>
        <source>录制指南</source>
        <translation>Record guide</translation>
    </message>
    <message>
        <source>开始 / 结束录制指南。</source>
        <translation>Start / finish a guide.</translation>
    </message>
    <message>
        <source>贴图剪贴板</source>
        <translation>Pin clipboard</translation>
    </message>
    <message>
        <source>贴剪贴板里的图片。</source>
        <translation>Pins the image on the clipboard.</translation>
    </message>
    <message>
        <source>截图历史</source>
        <translation>Capture history</translation>
    </message>
    <message>
        <source>打开截图历史。</source>
        <translation>Opens the capture history.</translation>
    </message>
    <message>
        <source>图片编辑</source>
        <translation>Image editor</translation>
    </message>
    <message>
        <source>打开图片编辑。</source>
        <translation>Opens the image editor.</translation>
    </message>
    <message>
        <source>文字识别</source>
        <translation>Text recognition</translation>
    </message>
    <message>
        <source>框选后自动识别文字。</source>
        <translation>Select an area to recognise its text.</translation>
    </message>
    <message>
        <source>停止录屏（可选）</source>
        <translation>Stop recording (optional)</translation>
    </message>
    <message>
        <source>可选，通常再按「录屏」键即可停止。</source>
        <translation>Optional; the recording key stops it too.</translation>
    </message>
    <message>
        <source>框选全屏</source>
        <translation>Select full screen</translation>
    </message>
    <message>
        <source>复制选区</source>
        <translation>Copy selection</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>Save capture</translation>
    </message>
    <message>
        <source>上一个历史</source>
        <translation>Previous in history</translation>
    </message>
    <message>
        <source>下一个历史</source>
        <translation>Next in history</translation>
    </message>
    <message>
        <source>恢复默认快捷键</source>
        <translation>Restore default shortcuts</translation>
    </message>
    <message>
        <source>全局快捷键</source>
        <translation>Global shortcuts</translation>
    </message>
    <message>
        <source>截图界面快捷键</source>
        <translation>Capture screen shortcuts</translation>
    </message>
    <message>
        <source>全局快捷键会拦截其它应用里的同一组合。</source>
        <translation>Global shortcuts take the same combination away from other applications.</translation>
    </message>
    <message>
        <source>与「%1」冲突</source>
        <translation>Conflicts with “%1”</translation>
    </message>
    <message>
        <source>登录时自动启动</source>
        <translation>Start at login</translation>
    </message>
    <message>
        <source>登录后在系统托盘运行。</source>
        <translation>Runs in the system tray after you log in.</translation>
    </message>
    <message>
        <source>设置失败：%1</source>
        <translation>Could not change: %1</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>System</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>向上滚 = 变大</source>
        <translation>Scroll up = larger</translation>
    </message>
    <message>
        <source>向下滚 = 变大</source>
        <translation>Scroll down = larger</translation>
    </message>
    <message>
        <source>滚轮缩放方向</source>
        <translation>Wheel zoom direction</translation>
    </message>
    <message>
        <source>缩放、调粗细 / 字号都按这个方向</source>
        <translation>Used for zoom, stroke width and font size</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Startup</translation>
    </message>
    <message>
        <source>外观与语言</source>
        <translation>Appearance and language</translation>
    </message>
    <message>
        <source>一键开启全部</source>
        <translation>Allow all</translation>
    </message>
    <message>
        <source>系统权限</source>
        <translation>System permissions</translation>
    </message>
    <message>
        <source>屏幕录制</source>
        <translation>Screen recording</translation>
    </message>
    <message>
        <source>截图和录屏必需，授权后需重启。</source>
        <translation>Needed for captures and recordings; restart after granting.</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>Accessibility</translation>
    </message>
    <message>
        <source>识别窗口内的按钮（可选）。</source>
        <translation>Detects buttons inside windows (optional).</translation>
    </message>
    <message>
        <source>输入监控</source>
        <translation>Input monitoring</translation>
    </message>
    <message>
        <source>录屏时记录鼠标和按键（可选）。</source>
        <translation>Records mouse and keys while recording (optional).</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>录入麦克风声音（可选）。</source>
        <translation>Records microphone sound (optional).</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>画中画摄像头（可选）。</source>
        <translation>Picture-in-picture camera (optional).</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>Granted</translation>
    </message>
    <message>
        <source>未授权</source>
        <translation>Not granted</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Allow</translation>
    </message>
    <message>
        <source>去系统设置</source>
        <translation>Open system settings</translation>
    </message>
    <message>
        <source>已全部授权</source>
        <translation>All granted</translation>
    </message>
    <message>
        <source>自动识别窗口</source>
        <translation>Detect windows</translation>
    </message>
    <message>
        <source>悬停即框住窗口，点一下采纳。</source>
        <translation>Hover to frame a window, click to take it.</translation>
    </message>
    <message>
        <source>去授权</source>
        <translation>Grant</translation>
    </message>
    <message>
        <source>识别窗口里的按钮 / 输入框</source>
        <translation>Detect buttons / fields in windows</translation>
    </message>
    <message>
        <source>需要「辅助功能」权限。</source>
        <translation>Needs the accessibility service.</translation>
    </message>
    <message>
        <source>显示像素放大镜</source>
        <translation>Show pixel magnifier</translation>
    </message>
    <message>
        <source>显示取色面板</source>
        <translation>Show colour panel</translation>
    </message>
    <message>
        <source>Shift 切换格式，C 复制。</source>
        <translation>Shift switches format, C copies.</translation>
    </message>
    <message>
        <source>取色格式</source>
        <translation>Colour format</translation>
    </message>
    <message>
        <source>截图中包含鼠标指针</source>
        <translation>Include the mouse pointer</translation>
    </message>
    <message>
        <source>显示操作提示</source>
        <translation>Show hints</translation>
    </message>
    <message>
        <source>工具条显示文字</source>
        <translation>Show text in the toolbar</translation>
    </message>
    <message>
        <source>记录截图历史</source>
        <translation>Keep capture history</translation>
    </message>
    <message>
        <source>截图时按 , 和 . 翻看。</source>
        <translation>Press , and . while capturing to browse.</translation>
    </message>
    <message>
        <source>记录截图所在网页的网址</source>
        <translation>Record the web page address</translation>
    </message>
    <message>
        <source>给截图历史建立文字索引</source>
        <translation>Index text in the capture history</translation>
    </message>
    <message>
        <source>识别历史截图里的文字，支持搜索。</source>
        <translation>Recognises text in past captures for search.</translation>
    </message>
    <message>
        <source>90 天</source>
        <translation>90 days</translation>
    </message>
    <message>
        <source>1 年</source>
        <translation>1 year</translation>
    </message>
    <message>
        <source>历史保留时间</source>
        <translation>Keep history for</translation>
    </message>
    <message>
        <source>收藏和带标签的不清理。</source>
        <translation>Favourites and tagged captures are kept.</translation>
    </message>
    <message>
        <source>不限制</source>
        <translation>No limit</translation>
    </message>
    <message>
        <source>历史容量上限</source>
        <translation>History size limit</translation>
    </message>
    <message>
        <source>智能识别</source>
        <translation>Smart detection</translation>
    </message>
    <message>
        <source>放大镜与取色</source>
        <translation>Magnifier and colours</translation>
    </message>
    <message>
        <source>截图与历史</source>
        <translation>Capture and history</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>贴图初始透明度</source>
        <translation>Initial pin opacity</translation>
    </message>
    <message>
        <source>Ctrl + 滚轮可随时调整。</source>
        <translation>Ctrl + wheel changes it at any time.</translation>
    </message>
    <message>
        <source>新贴图默认点击穿透</source>
        <translation>New pins let clicks through</translation>
    </message>
    <message>
        <source>可在系统托盘图标里取消穿透。</source>
        <translation>Turn it off from the system tray icon.</translation>
    </message>
    <message>
        <source>录制系统声音</source>
        <translation>Record system sound</translation>
    </message>
    <message>
        <source>录屏面板里的默认值。</source>
        <translation>Default of the recording panel.</translation>
    </message>
    <message>
        <source>点击效果</source>
        <translation>Click effect</translation>
    </message>
    <message>
        <source>点击处显示涟漪。</source>
        <translation>Shows a ripple where you click.</translation>
    </message>
    <message>
        <source>按键提示</source>
        <translation>Key display</translation>
    </message>
    <message>
        <source>显示按下的键。</source>
        <translation>Shows the keys you press.</translation>
    </message>
    <message>
        <source>默认开关</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>麦克风和摄像头在录屏面板里按需开启，首次使用时才会请求权限。</source>
        <translation>Microphone and camera are switched on in the recording panel; access is asked on first use.</translation>
    </message>
    <message>
        <source>录完自动打开编辑页</source>
        <translation>Open the editor when done</translation>
    </message>
    <message>
        <source>在点击处标出红圈</source>
        <translation>Mark clicks with a red circle</translation>
    </message>
    <message>
        <source>每一步自动加一个标记，可在编辑页修改。</source>
        <translation>Each step gets a marker you can change in the editor.</translation>
    </message>
    <message>
        <source>按键触发</source>
        <translation>Key trigger</translation>
    </message>
    <message>
        <source>按下这个键时也记一步；清空则只记点击。</source>
        <translation>Pressing this key also records a step; clear it to record clicks only.</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>星期</source>
        <translation>Weekday</translation>
    </message>
    <message>
        <source>时</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Second</translation>
    </message>
    <message>
        <source>上午 / 下午</source>
        <translation>AM / PM</translation>
    </message>
    <message>
        <source>窗口标题</source>
        <translation>Window title</translation>
    </message>
    <message>
        <source>其它</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>应用名</source>
        <translation>App name</translation>
    </message>
    <message>
        <source>随机字符</source>
        <translation>Random characters</translation>
    </message>
    <message>
        <source>自增序号</source>
        <translation>Counter</translation>
    </message>
    <message>
        <source>未指定：每次保存时询问位置</source>
        <translation>Not set: ask each time</translation>
    </message>
    <message>
        <source>选择…</source>
        <translation>Choose…</translation>
    </message>
    <message>
        <source>保存位置</source>
        <translation>Save location</translation>
    </message>
    <message>
        <source>直接保存到上面的位置</source>
        <translation>Save directly to this folder</translation>
    </message>
    <message>
        <source>需先指定文件夹；关闭后每次询问位置。</source>
        <translation>Needs a folder; when off, you are asked each time.</translation>
    </message>
    <message>
        <source>插入变量</source>
        <translation>Insert variable</translation>
    </message>
    <message>
        <source>文件名格式</source>
        <translation>File name format</translation>
    </message>
    <message>
        <source>点「插入变量」添加。</source>
        <translation>Add with “Insert variable”.</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>文件名使用 UTC 时间</source>
        <translation>Use UTC in file names</translation>
    </message>
    <message>
        <source>高分屏截图文件名加 @2x</source>
        <translation>Add @2x to high-DPI capture names</translation>
    </message>
    <message>
        <source>图片格式</source>
        <translation>Image format</translation>
    </message>
    <message>
        <source>高分屏截图缩放到 1x</source>
        <translation>Scale high-DPI captures to 1x</translation>
    </message>
    <message>
        <source>给截图加 1px 边框</source>
        <translation>Add a 1px border</translation>
    </message>
    <message>
        <source>仅图像</source>
        <translation>Image only</translation>
    </message>
    <message>
        <source>图像 + 文件</source>
        <translation>Image + file</translation>
    </message>
    <message>
        <source>仅文件</source>
        <translation>File only</translation>
    </message>
    <message>
        <source>复制到剪贴板的形式</source>
        <translation>Copy to clipboard as</translation>
    </message>
    <message>
        <source>带文件适合粘贴到聊天 / 文件管理器。</source>
        <translation>With a file, paste into chats or the file manager.</translation>
    </message>
    <message>
        <source>文件命名</source>
        <translation>File naming</translation>
    </message>
    <message>
        <source>输出</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>选择保存目录</source>
        <translation>Choose save folder</translation>
    </message>
    <message>
        <source>示例窗口</source>
        <translation>Sample window</translation>
    </message>
    <message>
        <source>示例应用</source>
        <translation>Sample app</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>Couldn’t write to the clipboard. Please try again</translation>
    </message>
    <message>
        <source>复制地址</source>
        <translation>Copy address</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请选中地址后手动复制。</source>
        <translation>Couldn&apos;t write to the clipboard. Select the address and copy it yourself.</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>浏览器没有打开？请在浏览器中打开这个地址：</source>
        <translation>No browser opened? Open this address in your browser:</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ShareSettingsDialog</name>
    <message>
        <source>不变</source>
        <translation>Unchanged</translation>
    </message>
    <message>
        <source>保持当前有效期不变</source>
        <translation>Keep the current expiry</translation>
    </message>
    <message>
        <source>1 天</source>
        <translation>1 day</translation>
    </message>
    <message>
        <source>1 天后到期</source>
        <translation>Expires in 1 day</translation>
    </message>
    <message>
        <source>7 天</source>
        <translation>7 days</translation>
    </message>
    <message>
        <source>7 天后到期</source>
        <translation>Expires in 7 days</translation>
    </message>
    <message>
        <source>30 天</source>
        <translation>30 days</translation>
    </message>
    <message>
        <source>30 天后到期</source>
        <translation>Expires in 30 days</translation>
    </message>
    <message>
        <source>90 天</source>
        <translation>90 days</translation>
    </message>
    <message>
        <source>90 天后到期</source>
        <translation>Expires in 90 days</translation>
    </message>
    <message>
        <source>永久</source>
        <translation>Forever</translation>
    </message>
    <message>
        <source>永不过期</source>
        <translation>Never expires</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>指定到期日期</source>
        <translation>Choose an expiry date</translation>
    </message>
    <message>
        <source>链接设置</source>
        <translation>Link settings</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>有效期</source>
        <translation>Expiry</translation>
    </message>
    <message>
        <source>当前：%1</source>
        <translation>Now: %1</translation>
    </message>
    <message>
        <source>访问密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>当前：已设置</source>
        <translation>Now: set</translation>
    </message>
    <message>
        <source>当前：未设置</source>
        <translation>Now: not set</translation>
    </message>
    <message>
        <source>输入新密码以修改</source>
        <translation>Type a new password to change it</translation>
    </message>
    <message>
        <source>设置访问密码</source>
        <translation>Set a password</translation>
    </message>
    <message>
        <source>显示 / 隐藏密码</source>
        <translation>Show / hide password</translation>
    </message>
    <message>
        <source>留空则保持原密码；输入新密码即可修改</source>
        <translation>Leave empty to keep the password; type a new one to change it</translation>
    </message>
    <message>
        <source>可选 · 4–64 个字符，访客需输入密码才能查看</source>
        <translation>Optional · 4–64 characters; visitors must enter it to view</translation>
    </message>
    <message>
        <source>移除密码（任何人都能打开链接）</source>
        <translation>Remove password (anyone with the link can open it)</translation>
    </message>
    <message>
        <source>让链接立即失效</source>
        <translation>Disable the link now</translation>
    </message>
    <message>
        <source>访客将无法再打开，云端文件仍保留</source>
        <translation>Visitors can no longer open it; the file stays in your cloud space</translation>
    </message>
    <message>
        <source>立即失效</source>
        <translation>Disable now</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>让这条分享链接立即失效？已发出去的链接将无法再打开。</source>
        <translation>Disable this share link now? Links you’ve sent will stop working.</translation>
    </message>
    <message>
        <source>密码需要 4–64 个字符。</source>
        <translation>Passwords need 4–64 characters.</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Copy failed</translation>
    </message>
</context>
<context>
    <name>dravik::ui::StepEditorWindow</name>
    <message>
        <source>操作指南 - %1</source>
        <translation>Step guide - %1</translation>
    </message>
    <message>
        <source>还没有步骤。点左侧的「＋」添加。</source>
        <translation>No steps yet. Click “＋” on the left to add one.</translation>
    </message>
    <message>
        <source>找不到这一步的截图文件。</source>
        <translation>This step’s capture file can’t be found.</translation>
    </message>
    <message>
        <source>新步骤</source>
        <translation>New step</translation>
    </message>
    <message>
        <source>无法保存图片，没有添加步骤：%1</source>
        <translation>Couldn’t save the image, so no step was added: %1</translation>
    </message>
    <message>
        <source>已删除一个步骤（Ctrl+Z / 撤销可恢复）</source>
        <translation>Step deleted (Ctrl+Z or Undo brings it back)</translation>
    </message>
    <message>
        <source>第一步不能是子步骤</source>
        <translation>The first step can’t be a sub-step</translation>
    </message>
    <message>
        <source>已导入 %1 个步骤</source>
        <translation>%1 steps imported</translation>
    </message>
    <message>
        <source>先在当前步骤上用「马赛克」框住要遮住的内容</source>
        <translation>First frame what to hide with “Mosaic” on the current step</translation>
    </message>
    <message>
        <source>所有步骤都已经有这些打码了</source>
        <translation>Every step already has these masks</translation>
    </message>
    <message>
        <source>已把 %1 处打码应用到 %2 个步骤</source>
        <translation>Applied %1 masks to %2 steps</translation>
    </message>
    <message>
        <source>剪贴板里没有图片</source>
        <translation>There’s no image on the clipboard</translation>
    </message>
    <message>
        <source>无法保存操作指南：%1</source>
        <translation>Can’t save the step guide: %1</translation>
    </message>
    <message>
        <source>封面</source>
        <translation>Cover</translation>
    </message>
    <message>
        <source>封面：导出时放在第一页，右侧可以配置</source>
        <translation>Cover: the first page of exports; set it up on the right</translation>
    </message>
    <message>
        <source>导出时加在第一页</source>
        <translation>Added as the first page of exports</translation>
    </message>
    <message>
        <source>操作指南</source>
        <translation>Step guide</translation>
    </message>
    <message>
        <source>显示步骤列表</source>
        <translation>Show step list</translation>
    </message>
    <message>
        <source>文档标题</source>
        <translation>Document title</translation>
    </message>
    <message>
        <source>撤销标注</source>
        <translation>Undo annotation</translation>
    </message>
    <message>
        <source>重做标注</source>
        <translation>Redo annotation</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>预览…</source>
        <translation>Preview…</translation>
    </message>
    <message>
        <source>PDF 文档…</source>
        <translation>PDF document…</translation>
    </message>
    <message>
        <source>Word 文档…</source>
        <translation>Word document…</translation>
    </message>
    <message>
        <source>PowerPoint 演示文稿…</source>
        <translation>PowerPoint presentation…</translation>
    </message>
    <message>
        <source>HTML 文档…</source>
        <translation>HTML document…</translation>
    </message>
    <message>
        <source>Markdown…</source>
        <translation>Markdown…</translation>
    </message>
    <message>
        <source>SCORM 1.2 课件包…</source>
        <translation>SCORM 1.2 package…</translation>
    </message>
    <message>
        <source>JSON…</source>
        <translation>JSON…</translation>
    </message>
    <message>
        <source>收起步骤列表</source>
        <translation>Hide step list</translation>
    </message>
    <message>
        <source>步骤</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>撤销步骤操作</source>
        <translation>Undo step change</translation>
    </message>
    <message>
        <source>重做步骤操作</source>
        <translation>Redo step change</translation>
    </message>
    <message>
        <source>添加步骤</source>
        <translation>Add step</translation>
    </message>
    <message>
        <source>文字步骤</source>
        <translation>Text step</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>粘贴剪贴板里的图片</source>
        <translation>Paste image from clipboard</translation>
    </message>
    <message>
        <source>从其他指南导入…</source>
        <translation>Import from another guide…</translation>
    </message>
    <message>
        <source>选择图片文件…</source>
        <translation>Choose image file…</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Choose image</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>这是一个文字步骤：在下面填写标题和说明即可。</source>
        <translation>This is a text step: just fill in the title and description below.</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>适应窗口</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>标题与说明</source>
        <translation>Title and description</translation>
    </message>
    <message>
        <source>收起标题与说明</source>
        <translation>Hide title and description</translation>
    </message>
    <message>
        <source>步骤标题，例如：点击「保存」按钮</source>
        <translation>Step title, for example: Click the “Save” button</translation>
    </message>
    <message>
        <source>加粗</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>删除线</source>
        <translation>Strikethrough</translation>
    </message>
    <message>
        <source>无序列表</source>
        <translation>Bulleted list</translation>
    </message>
    <message>
        <source>有序列表</source>
        <translation>Numbered list</translation>
    </message>
    <message>
        <source>插入链接</source>
        <translation>Insert link</translation>
    </message>
    <message>
        <source>文字颜色</source>
        <translation>Text colour</translation>
    </message>
    <message>
        <source>背景色</source>
        <translation>Highlight colour</translation>
    </message>
    <message>
        <source>清除格式</source>
        <translation>Clear formatting</translation>
    </message>
    <message>
        <source>添加说明（可选）：这一步为什么这样做、要注意什么……</source>
        <translation>Add a description (optional): why this step, what to watch for…</translation>
    </message>
    <message>
        <source>标注</source>
        <translation>Annotate</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>重置点击标记</source>
        <translation>Reset click marker</translation>
    </message>
    <message>
        <source>打码应用到所有步骤</source>
        <translation>Apply masks to all steps</translation>
    </message>
    <message>
        <source>先在当前步骤上用「马赛克」框住要遮住的内容，再点这里：其它步骤的同一位置也会被打码。</source>
        <translation>First frame what to hide with “Mosaic” on the current step, then click here: the same place is masked in the other steps too.</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Export failed</translation>
    </message>
    <message>
        <source>没有可导出的步骤（全部被隐藏了）</source>
        <translation>No steps to export (all are hidden)</translation>
    </message>
    <message>
        <source>正在导出…</source>
        <translation>Exporting…</translation>
    </message>
    <message>
        <source>已导出：%1</source>
        <translation>Exported: %1</translation>
    </message>
    <message>
        <source>无法打开操作指南：%1</source>
        <translation>Can’t open the step guide: %1</translation>
    </message>
    <message>
        <source>没有可预览的步骤（全部被隐藏了）</source>
        <translation>No steps to preview (all are hidden)</translation>
    </message>
    <message>
        <source>导出时放在第一页，不占步骤序号</source>
        <translation>The first page of exports, without a step number</translation>
    </message>
    <message>
        <source>导出时加一页封面</source>
        <translation>Add a cover page to exports</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>副标题</source>
        <translation>Subtitle</translation>
    </message>
    <message>
        <source>例如：新员工入职操作手册</source>
        <translation>For example: New starter handbook</translation>
    </message>
    <message>
        <source>作者 / 部门</source>
        <translation>Author / department</translation>
    </message>
    <message>
        <source>可选</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>例如：2026-10-21（留空用创建日期）</source>
        <translation>2026-10-21 (blank: creation date)</translation>
    </message>
    <message>
        <source>强调色</source>
        <translation>Accent colour</translation>
    </message>
    <message>
        <source>徽标</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>选择徽标…</source>
        <translation>Choose logo…</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>选择徽标</source>
        <translation>Choose logo</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.webp *.bmp)</source>
        <translation>Images (*.png *.jpg *.jpeg *.webp *.bmp)</translation>
    </message>
    <message>
        <source>无法保存徽标：%1</source>
        <translation>Can’t save the logo: %1</translation>
    </message>
    <message>
        <source>无徽标</source>
        <translation>No logo</translation>
    </message>
    <message>
        <source>无法保存裁剪后的图片，已撤销裁剪：%1</source>
        <translation>Couldn’t save the cropped image, so the crop was undone: %1</translation>
    </message>
    <message>
        <source>块标题（留空显示「提示 / 警告 / 备注」）</source>
        <translation>Block title (empty shows “Tip / Warning / Note”)</translation>
    </message>
    <message>
        <source>块内容：补充说明（可选）</source>
        <translation>Block text: more detail (optional)</translation>
    </message>
    <message>
        <source>链接地址（只支持 http / https）</source>
        <translation>Link address (http / https only)</translation>
    </message>
    <message>
        <source>链接只支持 http 或 https 地址</source>
        <translation>Links must be http or https addresses</translation>
    </message>
    <message>
        <source>撤销输入</source>
        <translation>Undo typing</translation>
    </message>
    <message>
        <source>重做输入</source>
        <translation>Redo typing</translation>
    </message>
    <message>
        <source>展开标题与说明</source>
        <translation>Show title and description</translation>
    </message>
    <message>
        <source>封面未启用 · 导出时不含这一页</source>
        <translation>Cover off · exports leave this page out</translation>
    </message>
    <message>
        <source>在下方填写内容</source>
        <translation>Fill in the content below</translation>
    </message>
    <message>
        <source>在下方填写标题和说明</source>
        <translation>Fill in the title and description below</translation>
    </message>
    <message>
        <source>已隐藏 · 导出时跳过</source>
        <translation>Hidden · skipped in exports</translation>
    </message>
    <message numerus="yes">
        <source>%n 步</source>
        <translation>
            <numerusform>%n step</numerusform>
            <numerusform>%n steps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共 %n 步</source>
        <translation>
            <numerusform>%n step</numerusform>
            <numerusform>%n steps</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dravik::ui::StepImportDialog</name>
    <message>
        <source>从其他指南导入步骤</source>
        <translation>Import steps from another guide</translation>
    </message>
    <message>
        <source>选择文件夹…</source>
        <translation>Choose folder…</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>全不选</source>
        <translation>Select none</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>选择一份操作指南的文件夹</source>
        <translation>Choose a step guide folder</translation>
    </message>
    <message>
        <source>这个文件夹里没有操作指南（缺少 doc.json）</source>
        <translation>This folder holds no step guide (doc.json is missing)</translation>
    </message>
    <message>
        <source>还没有其他的操作指南。可以点「选择文件夹…」指定一份。</source>
        <translation>No other step guides yet. Click “Choose folder…” to pick one.</translation>
    </message>
    <message>
        <source>读不出这份操作指南</source>
        <translation>Can’t read this step guide</translation>
    </message>
    <message>
        <source>（无标题）</source>
        <translation>(Untitled)</translation>
    </message>
    <message numerus="yes">
        <source>%1（%n 步）</source>
        <translation>
            <numerusform>%1 (%n step)</numerusform>
            <numerusform>%1 (%n steps)</numerusform>
        </translation>
    </message>
    <message>
        <source>[提示块] %1</source>
        <translation>[Callout] %1</translation>
    </message>
    <message>
        <source>[文字] %1</source>
        <translation>[Text] %1</translation>
    </message>
</context>
<context>
    <name>dravik::ui::StepListView</name>
    <message>
        <source>在文档中显示</source>
        <translation>Show in document</translation>
    </message>
    <message>
        <source>在文档中隐藏</source>
        <translation>Hide in document</translation>
    </message>
    <message>
        <source>提升为顶层步骤</source>
        <translation>Make top-level step</translation>
    </message>
    <message>
        <source>设为子步骤</source>
        <translation>Make sub-step</translation>
    </message>
    <message>
        <source>复制步骤</source>
        <translation>Duplicate step</translation>
    </message>
    <message>
        <source>在下方插入文字步骤</source>
        <translation>Insert text step below</translation>
    </message>
    <message>
        <source>普通文字步骤</source>
        <translation>Plain text step</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>在下方插入提示块</source>
        <translation>Insert callout below</translation>
    </message>
    <message>
        <source>块类型</source>
        <translation>Block type</translation>
    </message>
    <message>
        <source>删除步骤</source>
        <translation>Delete step</translation>
    </message>
</context>
<context>
    <name>dravik::ui::StepPreviewWindow</name>
    <message>
        <source>预览 - %1</source>
        <translation>Preview - %1</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>返回编辑</source>
        <translation>Back to editing</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>PDF 文档…</source>
        <translation>PDF document…</translation>
    </message>
    <message>
        <source>Word 文档…</source>
        <translation>Word document…</translation>
    </message>
    <message>
        <source>PowerPoint 演示文稿…</source>
        <translation>PowerPoint presentation…</translation>
    </message>
    <message>
        <source>HTML 文档…</source>
        <translation>HTML document…</translation>
    </message>
    <message>
        <source>Markdown…</source>
        <translation>Markdown…</translation>
    </message>
    <message>
        <source>SCORM 1.2 课件包…</source>
        <translation>SCORM 1.2 package…</translation>
    </message>
    <message>
        <source>JSON…</source>
        <translation>JSON…</translation>
    </message>
</context>
<context>
    <name>dravik::ui::StepRecordBar</name>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message numerus="yes">
        <source>已忽略 %n 次点击（拖拽 / 所选应用之外 / 暂停期间）</source>
        <translation>
            <numerusform>%n click ignored (drags, outside the chosen app, or while paused)</numerusform>
            <numerusform>%n clicks ignored (drags, outside the chosen app, or while paused)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已暂停 · %n 步</source>
        <translation>
            <numerusform>Paused · %n step</numerusform>
            <numerusform>Paused · %n steps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已记录 %n 步</source>
        <translation>
            <numerusform>%n step recorded</numerusform>
            <numerusform>%n steps recorded</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>丢弃已记录的 %n 个步骤？无法恢复。</source>
        <translation>
            <numerusform>Discard the recorded step? This can’t be undone.</numerusform>
            <numerusform>Discard the %n recorded steps? This can’t be undone.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dravik::ui::ThicknessCapsule</name>
    <message>
        <source>线宽（悬停滚轮调整）</source>
        <translation>Line width (scroll while hovering to change)</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ToolbarConfigDialog</name>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ToolbarLayoutEditor</name>
    <message>
        <source>按住工具拖动：在工具栏内松手 = 调整位置；拖进下方「待选工具」= 收起；拖回工具栏 = 显示。单击也可切换。收起的工具会放在截图工具栏末尾的展开箭头里。</source>
        <translation>Drag a tool: drop it in the toolbar to move it, into “Hidden tools” below to hide it, back onto the toolbar to show it. A click also switches. Hidden tools sit behind the arrow at the end of the capture toolbar.</translation>
    </message>
    <message>
        <source>工具栏配置</source>
        <translation>Customise toolbar</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Restore defaults</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>待选工具（拖到这里 = 收起）</source>
        <translation>Hidden tools (drop here to hide)</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ToolbarWidget</name>
    <message>
        <source>配置工具栏</source>
        <translation>Customise toolbar</translation>
    </message>
    <message>
        <source>展开收起的工具</source>
        <translation>Show hidden tools</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>马克笔</source>
        <translation>Marker</translation>
    </message>
    <message>
        <source>橡皮</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>智能擦除</source>
        <translation>Smart erase</translation>
    </message>
    <message>
        <source>聚光灯</source>
        <translation>Spotlight</translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation>Magnifier</translation>
    </message>
    <message>
        <source>水印</source>
        <translation>Watermark</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>Mosaic</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>OCR</source>
        <translation>Recognise text</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>长截图</source>
        <translation>Scrolling capture</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
</context>
<context>
    <name>dravik::ui::VideoCanvas</name>
    <message>
        <source>加载中…</source>
        <translation>Loading…</translation>
    </message>
</context>
<context>
    <name>dravik::ui::VideoEditWindow</name>
    <message>
        <source>基础</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>手型</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>填充箭头</source>
        <translation>Filled arrow</translation>
    </message>
    <message>
        <source>线性箭头</source>
        <translation>Outline arrow</translation>
    </message>
    <message>
        <source>视频编辑</source>
        <translation>Video editor</translation>
    </message>
    <message>
        <source>展开侧边栏</source>
        <translation>Show sidebar</translation>
    </message>
    <message>
        <source>原始</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>跟随视频的比例</source>
        <translation>Follows the video’s aspect ratio</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>收起侧边栏</source>
        <translation>Hide sidebar</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>分割</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>删除片段</source>
        <translation>Delete clip</translation>
    </message>
    <message>
        <source>循环播放</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>系统声音</source>
        <translation>System audio</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>缩小时间轴</source>
        <translation>Zoom timeline out</translation>
    </message>
    <message>
        <source>放大时间轴</source>
        <translation>Zoom timeline in</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>播放 / 暂停</source>
        <translation>Play / pause</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>作用于当前轨道</source>
        <translation>Acts on the current track</translation>
    </message>
    <message>
        <source>去掉分界（并进相邻片段）</source>
        <translation>Remove the split (joins the neighbouring clip)</translation>
    </message>
    <message>
        <source>请先加载视频</source>
        <translation>Load a video first</translation>
    </message>
    <message>
        <source>播放头此刻在被删片段上（这里已无素材），请移到要分割的片段里</source>
        <translation>The playhead is on a deleted clip (nothing left here); move it into the clip to split</translation>
    </message>
    <message>
        <source>这一段太短了，不能再分</source>
        <translation>This clip is too short to split</translation>
    </message>
    <message>
        <source>播放头离片段边缘太近：两端各留 %1ms 以上才能分割</source>
        <translation>The playhead is too close to the clip’s edge: leave more than %1 ms on each side to split</translation>
    </message>
    <message>
        <source>这段录制里没有这条轨道</source>
        <translation>This recording has no such track</translation>
    </message>
    <message>
        <source>播放头此刻在被删片段上（这里已无素材），请移到要分割的位置</source>
        <translation>The playhead is on a deleted clip (nothing left here); move it to where you want to split</translation>
    </message>
    <message>
        <source>播放头离分界太近：两端各留 %1ms 以上才能分割</source>
        <translation>The playhead is too close to a split: leave more than %1 ms on each side to split</translation>
    </message>
    <message>
        <source>导出为 MP4 视频…</source>
        <translation>Export as MP4 video…</translation>
    </message>
    <message>
        <source>导出为 GIF 动图…</source>
        <translation>Export as GIF…</translation>
    </message>
    <message>
        <source>导出并生成分享链接…</source>
        <translation>Export and create share link…</translation>
    </message>
    <message>
        <source>保存为 .dravik 工程…</source>
        <translation>Save as .dravik project…</translation>
    </message>
    <message>
        <source>原画直存 · %1MB · 秒级</source>
        <translation>Original stream · %1 MB · seconds</translation>
    </message>
    <message>
        <source>%1Mbps · %2MB · 约%3s</source>
        <translation>%1 Mbps · %2 MB · about %3 s</translation>
    </message>
    <message>
        <source>当前有叠加 / 缩放 / 背景 / 剪辑等需烧录的效果：高 = 按最高码率重编码，放大缩小也清晰；关掉这些效果则可原画直存（零损失 · 秒级）</source>
        <translation>Overlays, zoom, background or cuts must be burnt in: High re-encodes at the top bit rate, sharp even when zoomed. Turn those effects off to save the original stream (lossless, in seconds).</translation>
    </message>
    <message>
        <source>无烧录效果：选「高」= 原画直存，与预览 / 源文件完全一致，零损失、秒级完成</source>
        <translation>Nothing to burn in: “High” saves the original stream, identical to the preview and source, lossless and done in seconds</translation>
    </message>
    <message>
        <source>声音</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>视频质量</source>
        <translation>Video quality</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>开始导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>导出 GIF</source>
        <translation>Export GIF</translation>
    </message>
    <message>
        <source>导出视频</source>
        <translation>Export video</translation>
    </message>
    <message>
        <source>GIF 动图 (*.gif)</source>
        <translation>GIF animation (*.gif)</translation>
    </message>
    <message>
        <source>MP4 视频 (*.mp4)</source>
        <translation>MP4 video (*.mp4)</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Export failed</translation>
    </message>
    <message>
        <source>正在导出…（Esc 取消）</source>
        <translation>Exporting… (Esc cancels)</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>光标</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>录制时的鼠标指针与点击效果</source>
        <translation>The mouse pointer and clicks from the recording</translation>
    </message>
    <message>
        <source>这段视频没有鼠标记录（用「录制并编辑」录制才会记录光标、点击和按键）。</source>
        <translation>This video has no mouse track (record with “Record and edit” to capture the cursor, clicks and keys).</translation>
    </message>
    <message>
        <source>显示光标</source>
        <translation>Show cursor</translation>
    </message>
    <message>
        <source>点击效果</source>
        <translation>Click effect</translation>
    </message>
    <message>
        <source>显示轨迹</source>
        <translation>Show trail</translation>
    </message>
    <message>
        <source>静止时隐藏</source>
        <translation>Hide when idle</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>原色</source>
        <translation>Original colour</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>更多设置</source>
        <translation>More settings</translation>
    </message>
    <message>
        <source>行为</source>
        <translation>Behaviour</translation>
    </message>
    <message>
        <source>平滑</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>点击弹跳</source>
        <translation>Click bounce</translation>
    </message>
    <message>
        <source>残影</source>
        <translation>Motion trail</translation>
    </message>
    <message>
        <source>边缘模糊</source>
        <translation>Edge blur</translation>
    </message>
    <message>
        <source>弹跳时长</source>
        <translation>Bounce duration</translation>
    </message>
    <message>
        <source>点击颜色</source>
        <translation>Click colour</translation>
    </message>
    <message>
        <source>点击涟漪</source>
        <translation>Click ripple</translation>
    </message>
    <message>
        <source>线宽</source>
        <translation>Line width</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>按键</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>把按下的快捷键显示在画面上</source>
        <translation>Shows the shortcuts you press in the video</translation>
    </message>
    <message>
        <source>这段视频没有按键记录，这里的设置不会生效。画面里已有的按键是「快速录制」时直接录进去的，无法再调整；想在这里调整按键，请用「录制并编辑」录制（需要「输入监控」权限，并保持「按键效果」打开）。</source>
        <translation>This video has no key track, so these settings have no effect. Keys already in the picture were burnt in by “Quick recording” and can’t be changed; to adjust keys here, record with “Record and edit” (needs input monitoring, with “Key display” on).</translation>
    </message>
    <message>
        <source>显示按键</source>
        <translation>Show keys</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>左下</source>
        <translation>Bottom left</translation>
    </message>
    <message>
        <source>下中</source>
        <translation>Bottom centre</translation>
    </message>
    <message>
        <source>右下</source>
        <translation>Bottom right</translation>
    </message>
    <message>
        <source>也可以直接在预览里拖动按键。</source>
        <translation>You can also drag the keys in the preview.</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>自由位置</source>
        <translation>Free position</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>点击处自动放大，镜头跟随光标</source>
        <translation>Zooms in where you click; the view follows the cursor</translation>
    </message>
    <message>
        <source>这段视频没有鼠标记录，没法自动分析。可以在时间轴「缩放」轨道上拖动，手动添加缩放段。</source>
        <translation>This video has no mouse track, so it can’t be analysed. Drag on the timeline’s “Zoom” track to add zoom segments by hand.</translation>
    </message>
    <message>
        <source>智能缩放</source>
        <translation>Smart zoom</translation>
    </message>
    <message>
        <source>强度</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>轻</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>约 1.25 倍</source>
        <translation>About 1.25×</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>约 1.5 倍</source>
        <translation>About 1.5×</translation>
    </message>
    <message>
        <source>强</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>约 2 倍</source>
        <translation>About 2×</translation>
    </message>
    <message>
        <source>重新分析</source>
        <translation>Analyse again</translation>
    </message>
    <message>
        <source>添加一段</source>
        <translation>Add segment</translation>
    </message>
    <message>
        <source>选中的缩放段</source>
        <translation>Selected zoom segment</translation>
    </message>
    <message>
        <source>%1 – %2（%3 秒）</source>
        <translation>%1 – %2 (%3 s)</translation>
    </message>
    <message>
        <source>倍数</source>
        <translation>Zoom level</translation>
    </message>
    <message>
        <source>在预览里拖动蓝色虚线框，可以调整放大的位置。</source>
        <translation>Drag the dashed blue frame in the preview to move the zoomed area.</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>共 %1 段。点时间轴上的紫色块可以单独调整。</source>
        <translation>%1 segments. Click a purple block on the timeline to adjust it.</translation>
    </message>
    <message>
        <source>聚焦时长</source>
        <translation>Focus duration</translation>
    </message>
    <message>
        <source>清除全部缩放段</source>
        <translation>Clear all zoom segments</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>把摄像头画面合成成画中画</source>
        <translation>Puts the camera picture into the video as picture-in-picture</translation>
    </message>
    <message>
        <source>这段录制里没有摄像头画面。录制并编辑时在面板里打开「摄像头」，就会单独录下来；也可以现在选一段视频，合成成画中画。</source>
        <translation>This recording has no camera picture. Turn on “Camera” in the panel when using “Record and edit” to record it separately, or choose a video now to add as picture-in-picture.</translation>
    </message>
    <message>
        <source>选择摄像头视频…</source>
        <translation>Choose camera video…</translation>
    </message>
    <message>
        <source>选择摄像头视频</source>
        <translation>Choose camera video</translation>
    </message>
    <message>
        <source>视频 (*.mp4 *.mov *.m4v)</source>
        <translation>Videos (*.mp4 *.mov *.m4v)</translation>
    </message>
    <message>
        <source>无法读取这段视频</source>
        <translation>Can’t read this video</translation>
    </message>
    <message>
        <source>显示摄像头（总开关）</source>
        <translation>Show camera (master switch)</translation>
    </message>
    <message>
        <source>显示摄像头</source>
        <translation>Show camera</translation>
    </message>
    <message>
        <source>此片段显示摄像头</source>
        <translation>Show camera in this clip</translation>
    </message>
    <message>
        <source>应用到所有片段</source>
        <translation>Apply to all clips</translation>
    </message>
    <message>
        <source>想让摄像头在不同时间段有不同的位置：在时间轴「摄像头」轨道上点「分割」，再分别设置每一段。</source>
        <translation>To give the camera different positions over time, click “Split” on the timeline’s “Camera” track, then set up each part.</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Rounded</translation>
    </message>
    <message>
        <source>也可以直接在预览里拖动摄像头。</source>
        <translation>You can also drag the camera in the preview.</translation>
    </message>
    <message>
        <source>镜像</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>阴影</source>
        <translation>Shadow</translation>
    </message>
    <message>
        <source>系统声音与麦克风可以按时间段分别开关</source>
        <translation>System audio and microphone can be switched on and off for parts of the video</translation>
    </message>
    <message>
        <source>这段录制里没有声音。录制时在面板里打开「系统声音」或「麦克风」，成片里就会带上对应的音轨。</source>
        <translation>This recording has no sound. Turn on “System audio” or “Microphone” in the panel when recording to include those tracks.</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>On</translation>
    </message>
    <message>
        <source>此片段有声音</source>
        <translation>Sound in this clip</translation>
    </message>
    <message>
        <source>在时间轴「%1」轨道上点「分割」，就能把它按时间段分别开关。</source>
        <translation>Click “Split” on the timeline’s “%1” track to switch it on and off for parts of the video.</translation>
    </message>
    <message>
        <source>隐藏</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>开</source>
        <translation>On</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>保存录制工程</source>
        <translation>Save recording project</translation>
    </message>
    <message>
        <source>Dravik 录制 (*.dravik)</source>
        <translation>Dravik recording (*.dravik)</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Couldn’t save</translation>
    </message>
    <message>
        <source>左上</source>
        <translation>Top left</translation>
    </message>
    <message>
        <source>上中</source>
        <translation>Top centre</translation>
    </message>
    <message>
        <source>右上</source>
        <translation>Top right</translation>
    </message>
    <message>
        <source>左中</source>
        <translation>Middle left</translation>
    </message>
    <message>
        <source>右中</source>
        <translation>Middle right</translation>
    </message>
    <message>
        <source>低 · 省空间</source>
        <translation>Low · smaller file</translation>
    </message>
    <message>
        <source>中 · 推荐</source>
        <translation>Medium · recommended</translation>
    </message>
    <message>
        <source>高 · 超高清</source>
        <translation>High · best quality</translation>
    </message>
    <message>
        <source>片段 %1 / %2 · %3 – %4</source>
        <translation>Clip %1 / %2 · %3 – %4</translation>
    </message>
    <message>
        <source>撤销：%1</source>
        <translation>Undo: %1</translation>
    </message>
    <message>
        <source>重做：%1</source>
        <translation>Redo: %1</translation>
    </message>
    <message>
        <source>片段边界</source>
        <translation>Clip edges</translation>
    </message>
    <message>
        <source>缩放范围</source>
        <translation>Zoom range</translation>
    </message>
    <message>
        <source>添加缩放</source>
        <translation>Add zoom</translation>
    </message>
    <message>
        <source>轨道分界</source>
        <translation>Track boundary</translation>
    </message>
    <message>
        <source>移动摄像头</source>
        <translation>Move camera</translation>
    </message>
    <message>
        <source>缩放焦点</source>
        <translation>Zoom focus</translation>
    </message>
    <message>
        <source>摄像头设置</source>
        <translation>Camera settings</translation>
    </message>
    <message>
        <source>摄像头开关</source>
        <translation>Camera on/off</translation>
    </message>
    <message>
        <source>应用到全部</source>
        <translation>Apply to all</translation>
    </message>
    <message>
        <source>摄像头片段</source>
        <translation>Camera segment</translation>
    </message>
    <message>
        <source>声音片段</source>
        <translation>Sound segment</translation>
    </message>
    <message>
        <source>声音开关</source>
        <translation>Sound on/off</translation>
    </message>
    <message>
        <source>智能缩放开关</source>
        <translation>Smart zoom on/off</translation>
    </message>
    <message>
        <source>缩放强度</source>
        <translation>Zoom strength</translation>
    </message>
    <message>
        <source>缩放倍数</source>
        <translation>Zoom factor</translation>
    </message>
    <message>
        <source>清除缩放</source>
        <translation>Clear zooms</translation>
    </message>
    <message>
        <source>自动缩放</source>
        <translation>Automatic zoom</translation>
    </message>
    <message>
        <source>删除缩放</source>
        <translation>Delete zoom</translation>
    </message>
    <message>
        <source>合并</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>已撤销：%1</source>
        <translation>Undone: %1</translation>
    </message>
    <message>
        <source>已重做：%1</source>
        <translation>Redone: %1</translation>
    </message>
    <message>
        <source>录制里的视频无法打开：%1</source>
        <translation>The video in the recording can’t be opened: %1</translation>
    </message>
    <message>
        <source>指针记录已损坏，读不出来：光标效果和自动缩放已略去。</source>
        <translation>The pointer track is damaged and can’t be read: cursor effects and automatic zoom are left out.</translation>
    </message>
    <message numerus="yes">
        <source>指针记录中有 %n 行已损坏并被略去：光标效果和自动缩放可能不完整。</source>
        <translation>
            <numerusform>%n line of the pointer track was damaged and left out: cursor effects and automatic zoom may be incomplete.</numerusform>
            <numerusform>%n lines of the pointer track were damaged and left out: cursor effects and automatic zoom may be incomplete.</numerusform>
        </translation>
    </message>
    <message>
        <source>按键记录已损坏，读不出来：按键显示已略去。</source>
        <translation>The key track is damaged and can’t be read: key display is left out.</translation>
    </message>
    <message numerus="yes">
        <source>按键记录中有 %n 行已损坏并被略去：按键显示可能不完整。</source>
        <translation>
            <numerusform>%n line of the key track was damaged and left out: key display may be incomplete.</numerusform>
            <numerusform>%n lines of the key track were damaged and left out: key display may be incomplete.</numerusform>
        </translation>
    </message>
    <message>
        <source>视频本身可以照常编辑和导出。</source>
        <translation>The video itself can be edited and exported as usual.</translation>
    </message>
    <message>
        <source>正在保存工程，保存完成后窗口会关闭…（Esc 取消）</source>
        <translation>Saving the project; the window closes when it’s done… (Esc cancels)</translation>
    </message>
    <message>
        <source>正在导出，请等导出完成后再保存工程。</source>
        <translation>An export is running: save the project once it has finished.</translation>
    </message>
    <message>
        <source>正在保存工程…（Esc 取消）</source>
        <translation>Saving project… (Esc cancels)</translation>
    </message>
    <message>
        <source>正在保存工程，请等保存完成后再试。</source>
        <translation>The project is being saved: try again once it has finished.</translation>
    </message>
    <message>
        <source>工程已保存</source>
        <translation>Project saved</translation>
    </message>
    <message>
        <source>工程没有保存到「%1」：%2
请换一个文件夹或文件名再试；如果磁盘已满，请先腾出空间。</source>
        <translation>The project wasn’t saved to “%1”: %2
Try another folder or file name; if the disk is full, free up some space first.</translation>
    </message>
    <message>
        <source>视频文件「%1」从 %2 起已损坏，之后的画面读不出来：时间轴到 %2 为止，可以照常编辑和导出这之前的部分。录制被中断、复制或下载没有完成的文件常会这样。如果还有原文件，请重新复制一份再打开。</source>
        <translation>The video file “%1” is damaged from %2 on: no picture after that can be read. The timeline ends at %2, and everything before it can be edited and exported as usual. This often happens when a recording was cut off or a copy or download didn’t finish. If you still have the original, copy it again and open the new copy.</translation>
    </message>
</context>
<context>
    <name>dravik::ui::VideoTimeline</name>
    <message>
        <source>视频</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>在此处拖动添加缩放段，或在左侧「缩放」里自动分析</source>
        <translation>Drag here to add a zoom segment, or analyse automatically under “Zoom” on the left</translation>
    </message>
</context>
<context>
    <name>dravik::ui::WelcomeWindow</name>
    <message>
        <source>欢迎使用 Dravik</source>
        <translation>Welcome to Dravik</translation>
    </message>
    <message>
        <source>极速桌面截屏工具</source>
        <translation>Fast desktop screenshots</translation>
    </message>
    <message>
        <source>开始使用</source>
        <translation>Get started</translation>
    </message>
    <message>
        <source>Dravik 常驻在系统托盘，点击图标即可截图</source>
        <translation>Dravik lives in the system tray; click its icon to capture</translation>
    </message>
    <message>
        <source>操作手册</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>随时截图</source>
        <translation>Capture anytime</translation>
    </message>
    <message>
        <source>按下快捷键，截取屏幕任意区域</source>
        <translation>Press the shortcut and capture any area</translation>
    </message>
    <message>
        <source>丰富标注</source>
        <translation>Rich annotations</translation>
    </message>
    <message>
        <source>矩形 · 箭头 · 画笔 · 文字 · 马赛克 · 序号 · 聚光灯 · 放大镜 · 水印</source>
        <translation>Rectangle · arrow · pen · text · mosaic · numbers · spotlight · magnifier · watermark</translation>
    </message>
    <message>
        <source>贴图到桌面</source>
        <translation>Pin to the desktop</translation>
    </message>
    <message>
        <source>把截图钉在屏幕上，对照查看</source>
        <translation>Keep a capture on screen to compare</translation>
    </message>
    <message>
        <source>历史回溯</source>
        <translation>History</translation>
    </message>
    <message>
        <source>随时翻回之前的截图</source>
        <translation>Go back to earlier captures</translation>
    </message>
    <message>
        <source>长截图</source>
        <translation>Scrolling capture</translation>
    </message>
    <message>
        <source>滚动截屏，自动拼成一张长图</source>
        <translation>Scroll and stitch into one long image</translation>
    </message>
    <message>
        <source>录屏 / GIF</source>
        <translation>Recording / GIF</translation>
    </message>
    <message>
        <source>录制屏幕任意区域，一键导出</source>
        <translation>Record any area, export in one click</translation>
    </message>
    <message>
        <source>图片编辑</source>
        <translation>Image editor</translation>
    </message>
    <message>
        <source>智能擦除 · 丰富背景 · 图片拼接</source>
        <translation>Smart erase · backgrounds · stitching</translation>
    </message>
    <message>
        <source>视频编辑</source>
        <translation>Video editor</translation>
    </message>
    <message>
        <source>背景 · 光标 · 摄像头 · 按键显示 · 自定义缩放</source>
        <translation>Backgrounds · cursor · camera · keys · custom zoom</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>上一张</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下一张</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>开启权限，Dravik 才能正常工作</source>
        <translation>Allow access so Dravik can work</translation>
    </message>
    <message>
        <source>屏幕录制</source>
        <translation>Screen recording</translation>
    </message>
    <message>
        <source>截图和录屏必需，授权后重启 Dravik 生效</source>
        <translation>Needed for captures and recordings; restart Dravik after granting</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>Accessibility</translation>
    </message>
    <message>
        <source>截图时识别窗口里的按钮 / 输入框</source>
        <translation>Detects buttons and fields while capturing</translation>
    </message>
    <message>
        <source>输入监控</source>
        <translation>Input monitoring</translation>
    </message>
    <message>
        <source>录屏时显示点击和按键效果</source>
        <translation>Shows clicks and keys while recording</translation>
    </message>
    <message>
        <source>麦克风、摄像头：在录屏面板里点开启时，才会询问。</source>
        <translation>Microphone and camera are asked for when you switch them on in the recording panel.</translation>
    </message>
    <message>
        <source>✓ 已授权</source>
        <translation>✓ Granted</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Allow</translation>
    </message>
    <message>
        <source>去系统设置</source>
        <translation>Open system settings</translation>
    </message>
    <message>
        <source>不可用</source>
        <translation>Not working</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>在「设置 › 快捷键」中换一个组合；被其他程序占用的组合在那个程序放开后自动恢复。</source>
        <translation>Choose another combination in Settings › Shortcuts. One that another program holds starts working by itself once that program lets go of it.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>依次应用 system / zh / en，打印 app 与 Qt 自带翻译的结果后退出（诊断用）。</source>
        <translation>Applies every language in turn, prints the program’s and Qt’s translation of a sample text, then exits (diagnostics).</translation>
    </message>
    <message>
        <source>Dravik 截图 / 标注 / 贴图工具</source>
        <translation>Dravik: capture, annotate and pin</translation>
    </message>
    <message>
        <source>长截图截本应用自己的窗口：开一个自滚动窗口当目标，滚动后预览 / 成品必须包含滚动后的画面。</source>
        <translation>Scrolling capture of a window of this program: opens a self-scrolling window as the target; the preview and result must include the scrolled content.</translation>
    </message>
    <message>
        <source>长截图截真实的截图历史页：滚动后预览 / 成品必须包含滚动后的画面。</source>
        <translation>Scrolling capture of the real capture history: the preview and result must include the scrolled content.</translation>
    </message>
    <message>
        <source>打开设置窗口，1.2 秒后把窗口服务器合成的窗口存成 PNG 并退出（诊断用）。</source>
        <translation>Opens the settings window, saves the composited window as a PNG after 1.2 s and exits (diagnostics).</translation>
    </message>
    <message>
        <source>打开欢迎页，1.2 秒后存成 PNG 并退出（诊断 / 界面目视检查用）。</source>
        <translation>Opens the welcome window, saves it as a PNG after 1.2 s and exits (diagnostics and visual checks).</translation>
    </message>
    <message>
        <source>用合成图代替系统抓屏（无需屏幕录制权限，排查界面问题用）。</source>
        <translation>Uses a synthetic picture instead of the screen (no screen recording permission needed; for interface debugging).</translation>
    </message>
    <message>
        <source>录屏端到端自检：选区 → 录制面板 → 开始 → 停止 → 校验成品。</source>
        <translation>End-to-end recording self-test: selection → recording panel → start → stop → check the result.</translation>
    </message>
    <message>
        <source>录屏自检模式 quick|gif|edit。</source>
        <translation>Recording self-test mode: quick|gif|edit.</translation>
    </message>
    <message>
        <source>启动后 N 毫秒自动退出（冒烟测试用）。</source>
        <translation>Quits N milliseconds after start (smoke tests).</translation>
    </message>
    <message>
        <source>启动后直接打开设置窗口。</source>
        <translation>Opens the settings window after start.</translation>
    </message>
    <message>
        <source>启动后直接打开截图历史页。</source>
        <translation>Opens the capture history after start.</translation>
    </message>
    <message>
        <source>启动后立即发起一次截图。</source>
        <translation>Starts a capture right after start.</translation>
    </message>
    <message>
        <source>真屏自检：选区 → 点击工具条 → 抓取含覆盖层的屏幕，输出到目录。</source>
        <translation>On-screen self-test: selection → toolbar click → grab of the screen with the overlay, written to the folder.</translation>
    </message>
    <message>
        <source>长截图端到端自检（配 --fake-capture）：选区 → 长截图 → 合成抓屏滚动 → Enter 完成 → 与真值逐点比对。</source>
        <translation>End-to-end scrolling capture self-test (with --fake-capture): selection → scrolling capture → synthetic scrolling → Enter → pixel comparison with the truth.</translation>
    </message>
    <message>
        <source>贴图真窗口自检：层级 / 跨 Space / 置顶 / 点击穿透 / 隐藏恢复。</source>
        <translation>Pin window self-test: stacking, workspaces, always on top, click-through, hide and restore.</translation>
    </message>
    <message>
        <source>截图历史导航的键盘自检：真实覆盖层 + 真实全局按键，前台 / 非前台各跑一遍。</source>
        <translation>Keyboard self-test of history browsing: real overlay and real global keys, with and without focus.</translation>
    </message>
    <message>
        <source>用户流程 QA：真实输入事件叠加多种交互并检查不变式。</source>
        <translation>User flow QA: real input events across many interactions, checking invariants.</translation>
    </message>
    <message>
        <source>属性栏输入框的真实键盘自检（序号框 / 水印框）。</source>
        <translation>Real keyboard self-test of the attribute bar fields (number and watermark).</translation>
    </message>
    <message>
        <source>激活状态探针：会话结束后 Dravik 是否仍是前台应用。</source>
        <translation>Activation probe: is Dravik still the active app after a session ends?</translation>
    </message>
    <message>
        <source>多桌面探针：覆盖层是否落在当前桌面。</source>
        <translation>Workspace probe: does the overlay land on the current workspace?</translation>
    </message>
    <message>
        <source>会话中切到别的应用再回来仍能继续框选。</source>
        <translation>Switching to another app mid-session and back still lets you select.</translation>
    </message>
    <message>
        <source>多显示器多桌面探针：副屏截图时覆盖层落在副屏当前桌面。</source>
        <translation>Multi-display workspace probe: a capture on the second display lands on its current workspace.</translation>
    </message>
    <message>
        <source>保存框探针：点保存后原生保存框弹着时 Dravik 仍是前台应用。</source>
        <translation>Save dialog probe: Dravik stays the active app while the save dialog is open.</translation>
    </message>
    <message>
        <source>设置开关探针：用真实 HID 鼠标点击逐个点开关，确认会翻转。</source>
        <translation>Settings switch probe: clicks every switch with a real mouse and checks that it flips.</translation>
    </message>
    <message>
        <source>打印并清除系统残留的修饰键按住状态。</source>
        <translation>Prints and clears modifier keys the system still thinks are held.</translation>
    </message>
    <message>
        <source>贴图越界探针：把贴图放到屏幕外再读回几何。</source>
        <translation>Off-screen pin probe: moves a pin off screen and reads its geometry back.</translation>
    </message>
    <message>
        <source>窗口类 QA：设置 / 图片编辑 / 历史页逐项操作与被裁文字扫描。</source>
        <translation>Window QA: settings, image editor and history, step by step, with a scan for clipped text.</translation>
    </message>
    <message>
        <source>贴图 QA：真实 HID 双击 / 滚轮 / 拖动。</source>
        <translation>Pin QA: real mouse double-clicks, wheel and drags.</translation>
    </message>
    <message>
        <source>视频编辑页 QA。</source>
        <translation>Video editor QA.</translation>
    </message>
    <message>
        <source>托盘菜单 QA。</source>
        <translation>Tray menu QA.</translation>
    </message>
    <message>
        <source>全局热键叠加 QA。</source>
        <translation>Global shortcut QA.</translation>
    </message>
    <message>
        <source>中文输入法就地输入探针：开输入框 + 注入真实拼音按键，看框有没有变宽。</source>
        <translation>Input method probe: opens a text field, types real pinyin keys and checks that the field grows.</translation>
    </message>
    <message>
        <source>用录制指南给「图片编辑」做一份操作指南（真实点击自己的界面）。</source>
        <translation>Records a step guide of the image editor by clicking through its own interface.</translation>
    </message>
    <message>
        <source>step-dogfood 的标题 / 描述 JSON（{title, steps:[{title, desc}]}）。</source>
        <translation>Titles and descriptions for step-dogfood as JSON ({title, steps:[{title, desc}]}).</translation>
    </message>
    <message>
        <source>用指定语言（system / zh / en）跑这次会话，**不写回设置**（自检、界面目视检查用）。</source>
        <translation>Runs this session in the given language (system or a language code) without saving it to the settings (self-tests and visual checks).</translation>
    </message>
    <message>
        <source>要打开的 .dravik 录制文件或图片。</source>
        <translation>A .dravik recording or an image to open.</translation>
    </message>
    <message>
        <source>界面语言截图：各窗口与覆盖层逐个截图，扫描被裁文字和未翻译的中文。</source>
        <translation>Language screenshots: grab each window and the overlay, and look for cut-off text and untranslated Chinese.</translation>
    </message>
</context>
</TS>
