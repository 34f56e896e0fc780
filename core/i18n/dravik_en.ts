<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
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
</context>
<context>
    <name>dravik::ui::SettingsWindow</name>
    <message>
        <source>Dravik 设置</source>
        <translation>Dravik Settings</translation>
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
        <translation>Support e-mail</translation>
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
        <translation>Describe a problem or idea, attach screenshots; leave your e-mail for a reply</translation>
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
        <translation>previous</translation>
    </message>
    <message>
        <source>下一张</source>
        <translation>next</translation>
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
</TS>
