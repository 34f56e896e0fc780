<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="zh_CN">
<context>
    <name>Dialogs</name>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HotkeyEdit</name>
    <message>
        <source>请按下新的快捷键…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未设置</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinuxAutoStart</name>
    <message>
        <source>写入自启动文件失败</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LongCaptureStitcher</name>
    <message>
        <source>长截图占用的内存已达到上限，之后滚动的内容没有拼入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>长截图已达到 %1 像素高的上限，之后滚动的内容没有拼入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内存不足，长截图无法完成拼接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>屏幕分辨率已改变，之后滚动的内容没有拼入</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>图像缺失</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 步</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视频</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已贴图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已导入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已分享</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>录屏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>录制指南</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已导出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点击移除标签「%1」</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>噪点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>缩放</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>格宽</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>格高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>振幅</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圆角</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>描边</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画布旋转</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单元旋转</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>波动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>透明度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>把当前颜色加进色板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左：原来的颜色&#x3000;右：现在的颜色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取色：点一下，再点画面上任意位置吸取颜色（Esc 取消）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveService</name>
    <message>
        <source>没有可保存的图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未指定保存目录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法创建目录：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>写入文件失败：%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShareSettingsDialog</name>
    <message>
        <source>永不过期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 到期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已于 %1 过期</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StepExport</name>
    <message>
        <source>无法创建图片目录：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法写入图片：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法生成 PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>共 %1 步</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备注</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zh-CN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StepTitle</name>
    <message>
        <source>按钮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下拉菜单</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>菜单项</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>菜单</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单选按钮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>链接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入框</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标签页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>列表项</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按下按键</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按下 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在 %1 中按下 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>双击</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右键点击</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点击</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在 %1 中双击</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在 %1 中右键点击</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在 %1 中点击</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>双击「%1」</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>双击「%1」%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右键点击「%1」</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右键点击「%1」%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点击「%1」</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点击「%1」%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>如何使用 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>操作指南 %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowChrome</name>
    <message>
        <source>最小化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dravik::AppController</name>
    <message>
        <source>“%1”尚未提供</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这项功能还没有加入此版本。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”尚未提供，截图仍保留在这里</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开录屏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>截图失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存失败：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>链接已更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · 已设置密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · 无密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>链接已失效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>访客将无法再打开，云端文件仍保留</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dravik · 上传完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dravik · 正在上传 %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在上传…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 个文件上传完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 条链接已复制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dravik 录屏 %1.%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择要编辑的图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法读取图片：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>截图历史</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图像文件已不存在，已从历史中移除这条记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该历史记录的图像文件缺失</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视频编辑器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>与「%1」冲突</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dravik 快捷键注册失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>贴图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>剪贴板里没有可贴的内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>录屏失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>录屏权限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>摄像头不可用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>另存为</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法写入：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>替换</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”已存在，要替换它吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放弃</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>换个位置保存这张截图？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>录制指南</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先结束当前的截图或录屏。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>操作指南已保存，可在托盘「最近的指南」里打开。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>操作指南</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法打开操作指南：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>整个屏幕</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择区域…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>只记录某个应用：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>还没有操作指南</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（%2 步）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>截图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>长截图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文字识别</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止录屏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>录屏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止录制指南（%1 步）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>指南录制范围</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>贴图剪贴板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭所有贴图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消贴图点击穿透</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>截图历史…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片编辑…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开录像…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最近的指南</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用指南…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发送反馈…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出 Dravik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片编辑</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dravik::RecordController</name>
    <message>
        <source>摄像头无法录制：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未授予输入监控权限：本次录制不会记录鼠标 / 按键。请允许 Dravik 读取键盘和鼠标事件后重新录制。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>录制失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有找到可用的麦克风：请接入麦克风，并在 声音设置 里选择它作为输入设备</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存 GIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存录像</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIF 动图 (*.gif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP4 视频 (*.mp4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法写入：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在合成 GIF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIF 合成失败：%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dravik::StepRecordController</name>
    <message>
        <source>录制指南需要「输入监控」权限来记录点击：请在 系统设置 → 隐私与安全性 → 输入监控 里勾选 Dravik，然后重试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法创建操作指南目录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>整个屏幕</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选区 %1×%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法开始取帧（需要「屏幕录制」权限）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法监听鼠标点击</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法保存第 %1 步的截图：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法保存操作指南，已录制的截图保留在：%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dravik::cloud</name>
    <message>
        <source>邮箱格式不正确。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>验证码不正确或已过期，请重新获取。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>验证码错误次数过多，请重新获取验证码。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请求太频繁，请 %1 秒后再试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请求太频繁，请稍后再试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>验证码邮件发送失败，请稍后重试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法连接到服务器，请检查网络后重试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>登录已失效，请重新登录。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>你在网页上拒绝了这次登录。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>登录等待超时（确认码 10 分钟内有效），请重新点「在浏览器中登录」。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前版本不支持浏览器登录。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器返回了无法识别的结果，请稍后重试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>操作失败（%1）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先登录账号，再使用云空间分享。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>云空间容量已满，请先删除一些文件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件太大，超过了单个文件的大小上限。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>暂不支持分享这种类型的文件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法从这个文件生成用于安全检查的截图，请换一个文件再试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这张图片没有通过自动安全检查（或已被举报），无法生成分享链接。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这张图片没有通过自动安全检查（或已被举报），无法生成分享链接。如果是误判，请联系</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这个文件正在复核中，暂时不能删除。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码需要 4–64 个字符。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>有效期需要在未来，且不超过 10 年。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已取消上传。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在上传另一个文件，请稍后再试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读取文件失败，无法上传。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未通过自动安全检查（或已被举报）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法生成安全检查截图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件太大</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不支持这种文件类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>云空间容量已满</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未登录或登录已过期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络连接失败</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dravik::platform::LinuxGlobalHotkey</name>
    <message>
        <source>按键组合无效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不支持的按键</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法安装键盘钩子（错误码 %1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该组合键已被其他程序占用</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dravik::platform::LinuxInputMonitor</name>
    <message>
        <source>无法安装键鼠监听</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dravik::platform::LinuxScreenCapturer</name>
    <message>
        <source>抓取屏幕失败：%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dravik::platform::LinuxUpdater</name>
    <message>
        <source>检查更新失败：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前已是最新版本。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下载地址必须使用 HTTPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新没有有效的签名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下载更新失败：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下载的更新未通过签名校验，已丢弃。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法写入 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新版本 %1 已下载并通过签名校验，保存在：
%2
请退出 Dravik 后用系统的软件包工具安装。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dravik 更新</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dravik::ui</name>
    <message>
        <source>已复制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视频</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>指南</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>截图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 步</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>今天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>近三天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>近 7 天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>以上</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>形状</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>线条</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画笔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>马克笔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>橡皮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>智能擦除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>聚光灯</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>序号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OCR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>长截图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>撤销</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重做</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>贴图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义颜色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>原色</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dravik::ui::AttributeBar</name>
    <message>
        <source>系统默认</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更多颜色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前颜色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粗细</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水印文字，点右侧时钟插入时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>插入时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水印排布方式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>透明度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>矩形</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圆形</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>箭头</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>楔形</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>空心</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>直线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>双向</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画笔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>区域</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>智能整行：划过文字自动标记整行（需要文字识别）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>智能整行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点击或拖动，擦除碰到的标注</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 2 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A B C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a b c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一 二 三</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I II III</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>i ii iii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>序号：改了之后，后面的序号自动顺延（没选中序号时 = 下一个要放的序号）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模糊</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模糊强度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>马赛克块大小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>只删主体，保留框内的背景</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>整个框都补掉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>淡</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>深</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在画面上滚轮调整放大倍数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>描边</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>背景</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圆角</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dravik::ui::BackgroundPanel</name>
    <message>
        <source>背景</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不使用背景</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>纯色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>渐变</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>生成的渐变背景</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用照片作背景</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模糊</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模糊当前图片作背景</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未使用背景。下方的内边距 / 圆角 / 阴影仍可调整。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>颜色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>照片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已选择照片 · 点击更换</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传照片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模糊程度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>轻度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>深度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择模糊背景图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外观</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>比例</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>边距</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圆角</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阴影</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内边距</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宽</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>随机配色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置全部</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择背景照片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片主色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>配色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>种子  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>随机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无背景</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自己</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用这张图自己（模糊后）当背景</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统壁纸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>把当前桌面壁纸作为背景</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>我的照片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点击更换照片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择一张自己的照片作为背景</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更多设置</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dravik::ui::BusyCard</name>
    <message>
        <source>已复制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制链接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dravik::ui::ColorBoard</name>
    <message>
        <source>十六进制颜色值（例如 F93442）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复成默认的 10 个预设色（自己加的、删掉的、排过序的都还原）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色板是空的：点 ＋ 加入当前颜色，或点「重置」恢复默认。按住色块拖动可以调整顺序</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dravik::ui::EditCanvas</name>
    <message>
        <source>裁切区域无效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>裁剪完成</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dravik::ui::EditHomeWindow</name>
    <message>
        <source>点击选择图片，或把图片拖到这里</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>支持 PNG / JPG / WebP / BMP / GIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选一张图片开始：加背景、裁剪、拼接、标注，一次完成。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从剪贴板打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最近的截图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查看全部</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>还没有截图历史。截一张图，它就会出现在这里。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查看全部（%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（图像缺失）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除这条历史</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这张截图和它的文件会被删除，无法恢复。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这条历史没有删除，它可能已不存在，或文件无法写入。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择要编辑的图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dravik::ui::EditWindow</name>
    <message>
        <source>图片编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>移动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>缩小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放大</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>适应窗口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × %2 px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已插入 %1 张</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>展开侧边栏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>撤销</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重做</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>贴图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>收起侧边栏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>背景</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拼接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标注</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择一个工具后，在这里调整它的样式。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>样式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>比例</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自由</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>原始</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>旋转与翻转</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>向左旋转 90°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>旋转图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>旋转需要先将背景和标注合成到图片上，合成后背景和标注将无法编辑。是否继续？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>镜像翻转</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>翻转需要先将背景和标注合成到图片上，合成后背景和标注将无法编辑。是否继续？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>合并</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>留在拼接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>先合并成一张图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>裁剪和旋转要先把拼接的图片合并成一张图片，图片之间的空隙会变成透明。合并后就不能再单独调整每张图的位置和大小了。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择截图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动吸附</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拼合</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拖入图片或点上面的按钮添加；拖动图片移动位置，拖四角缩放，点右上角 × 删除。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片可以随时回到这里继续调整位置和大小，标注不会跟着动。裁剪和旋转前要先点「拼合」合成一张图片，空隙会变成透明。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dravik::ui::FeedbackDialog</name>
    <message>
        <source>发送反馈</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>告诉我们哪里不对，或者你想要什么。留下邮箱的话，我们会直接回复你。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出了问题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>功能建议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>其它咨询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发生了什么？你期望的是什么？复现步骤越具体越好。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>联系邮箱（可选，用于回复你）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加截图…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘贴剪贴板里的图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>附带环境信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>附带最近的运行日志（最多 500 KB）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发送</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>移除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择截图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.webp *.bmp *.gif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这张图读不出来：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最多添加 %1 张截图。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>剪贴板里没有图片。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发送中…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请多写几个字，让我们知道发生了什么。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>邮箱格式不对（可以留空）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>反馈服务暂时不可用。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已收到，谢谢！反馈编号 %1。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
有 %1 个附件没传上去，文字内容已完整收到。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最近发得有点频繁，请稍后再试（内容还在）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络出错了，内容还在，可以再试一次。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发送失败（%1），内容还在，可以再试一次。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发送失败（%1），内容还在，可以再试一次，或发邮件到</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dravik::ui::HistoryWindow</name>
    <message>
        <source>截图历史</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>占用 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不到 1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文字索引 %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>操作指南和录制工程会一并删除，无法恢复；你自己保存的视频 / GIF 文件不会被删除。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>只删除历史记录和缩略图，视频 / GIF 文件本身不会被删除。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>原图和缩略图会一并删除，无法恢复。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定删除这条截图历史吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定删除选中的 %1 条截图历史吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除截图历史</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法删除：历史记录没有写入磁盘，记录保持不变。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>另存为</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法写入：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示侧栏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全部</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>缩略图大小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>排列方式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最新在前</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>搜索：文字、#标签、app:应用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最早在前</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>历史</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>收起侧栏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>等高行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>列表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返回网格（Esc）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下载（另存为…）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上一张（←）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下一张（→）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>信息面板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>缩放</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拖拽</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按住拖到其它应用或文件管理器里</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>贴图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分享…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传到云并复制链接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>收藏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加备注（可用于搜索）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标签</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>＋ 添加标签</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分享记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图中文字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制文字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有识别到文字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>还没有历史记录。截图、录屏或录制指南之后，它们会出现在这里。
也可以把图片拖进来导入。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有符合条件的记录。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2 张</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 张</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>今天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>昨天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 张</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全选</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加标签</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分享</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加标签</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>给选中的 %1 张截图添加标签：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已选 %1 项</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消收藏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已上传</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未上传</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>截图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视频</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>指南</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>近 7 天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>近 30 天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重命名标签…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除标签</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重命名标签</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>把标签「%1」改名为（改成已有的标签名 = 合并）：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>移除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从所有截图上移除标签「%1」吗？

截图本身不会被删除。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分享记录 · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已复制 ✓</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点击复制链接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>永久</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 过期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 到期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>有密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>被举报</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重命名云端文件…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重命名云端文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制链接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更多</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>链接设置…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>作废链接…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>作废链接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>作废这条链接？访客将无法再打开，云端文件仍保留。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>作废</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从云端删除…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从云端删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从云端删除这个文件？链接会立即失效，本机历史记录仍保留。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>移除记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>收起更早的记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示更早的 %1 条</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>步骤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 步</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>时长</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>窗口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传到云并复制链接（内容没变就直接复制已有链接）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 个字符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在识别…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在视频编辑页中打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在指南编辑页中打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图像缺失</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dravik::ui::LongCaptureToolbar</name>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>贴图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dravik::ui::MediaPreview</name>
    <message>
        <source>播放</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视频文件缺失</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法读取这个视频</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIF 文件缺失</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法读取这个 GIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>操作指南缺失或已损坏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（未命名）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这份操作指南里还没有可见的步骤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>暂停</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dravik::ui::MoreColorsButton</name>
    <message>
        <source>更多颜色 / 我的颜色</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dravik::ui::OcrPanel</name>
    <message>
        <source>文字识别</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭文字识别（Esc）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制全部</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制所选（%1 行）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dravik::ui::PinWindow</name>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开标注工具…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传到云</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制所选文字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出文字选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提取文字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>解除锁定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>锁定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>缩放</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阴影</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圆角</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>边框</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点击穿透</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文字识别失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有识别到文字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拖动选取文字 · %1 复制 · Esc 退出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已复制所选文字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已复制全部文字</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dravik::ui::RecordPanel</name>
    <message>
        <source>摄像头</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统音频</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点击效果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按键效果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>快速录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>录制 GIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>录制并编辑</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dravik::ui::RecordToolbar</name>
    <message>
        <source>丢弃当前录制内容，重新开始？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重新开始</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结束录制并保存？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>终止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除本次录制？无法恢复。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>快速</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视频</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dravik::ui::SettingsWindow</name>
    <message>
        <source>Dravik 设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>截图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>贴图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>录屏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>指南</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>账号与授权</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未登录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>登录账号后即可使用云空间。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>登录账号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用云空间需要登录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在浏览器中登录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刷新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>账号网页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在网页上修改昵称和头像，管理云空间里的上传。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>云空间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7 天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>永久</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分享链接有效期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新分享链接多久后失效。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在浏览器里完成登录。确认码：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刷新中…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已刷新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除账号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>官网</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>帮助与常见问题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务条款</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>反馈邮箱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已复制 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发送反馈…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>意见与问题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>写下问题或建议，可附截图；留邮箱我们会回复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前版本 v%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>框选区域并标注。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>长截图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>框选后自动滚动拼接。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始 / 停止录屏。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>录制指南</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始 / 结束录制指南。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>贴图剪贴板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>贴剪贴板里的图片。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>截图历史</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开截图历史。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开图片编辑。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文字识别</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>框选后自动识别文字。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止录屏（可选）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>可选，通常再按「录屏」键即可停止。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>框选全屏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制选区</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上一个历史</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下一个历史</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复默认快捷键</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全局快捷键</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>截图界面快捷键</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全局快捷键会拦截其它应用里的同一组合。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>与「%1」冲突</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>登录时自动启动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>登录后在系统托盘运行。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置失败：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>浅色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>深色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外观</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>语言</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>向上滚 = 变大</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>向下滚 = 变大</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>滚轮缩放方向</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>缩放、调粗细 / 字号都按这个方向</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>权限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>启动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外观与语言</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一键开启全部</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统权限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>屏幕录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>截图和录屏必需，授权后需重启。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>识别窗口内的按钮（可选）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入监控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>录屏时记录鼠标和按键（可选）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>录入麦克风声音（可选）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画中画摄像头（可选）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已授权</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未授权</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开启</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>去系统设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已全部授权</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动识别窗口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>悬停即框住窗口，点一下采纳。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>去授权</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>识别窗口里的按钮 / 输入框</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>需要「辅助功能」权限。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示像素放大镜</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示取色面板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift 切换格式，C 复制。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取色格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>截图中包含鼠标指针</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示操作提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工具条显示文字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录截图历史</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>截图时按 , 和 . 翻看。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录截图所在网页的网址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>给截图历史建立文字索引</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>识别历史截图里的文字，支持搜索。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90 天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>历史保留时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>收藏和带标签的不清理。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不限制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>历史容量上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>智能识别</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放大镜与取色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>截图与历史</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>贴图初始透明度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl + 滚轮可随时调整。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新贴图默认点击穿透</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>可在系统托盘图标里取消穿透。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>录制系统声音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>录屏面板里的默认值。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点击效果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点击处显示涟漪。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按键提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示按下的键。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>默认开关</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>麦克风和摄像头在录屏面板里按需开启，首次使用时才会请求权限。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>录完自动打开编辑页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在点击处标出红圈</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每一步自动加一个标记，可在编辑页修改。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按键触发</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按下这个键时也记一步；清空则只记点击。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>星期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>秒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上午 / 下午</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>窗口标题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>其它</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应用名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>随机字符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自增序号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未指定：每次保存时询问位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>直接保存到上面的位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>需先指定文件夹；关闭后每次询问位置。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>插入变量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件名格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点「插入变量」添加。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预览</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件名使用 UTC 时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高分屏截图文件名加 @2x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高分屏截图缩放到 1x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>给截图加 1px 边框</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仅图像</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图像 + 文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仅文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制到剪贴板的形式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>带文件适合粘贴到聊天 / 文件管理器。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件命名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择保存目录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>示例窗口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>示例应用</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dravik::ui::ShareSettingsDialog</name>
    <message>
        <source>不变</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保持当前有效期不变</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 天后到期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7 天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7 天后到期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 天后到期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90 天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90 天后到期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>永久</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>永不过期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>指定到期日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>链接设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>有效期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>访问密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前：已设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前：未设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入新密码以修改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置访问密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示 / 隐藏密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>留空则保持原密码；输入新密码即可修改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>可选 · 4–64 个字符，访客需输入密码才能查看</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>移除密码（任何人都能打开链接）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>让链接立即失效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>访客将无法再打开，云端文件仍保留</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>立即失效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已复制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>让这条分享链接立即失效？已发出去的链接将无法再打开。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码需要 4–64 个字符。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dravik::ui::StepRecordBar</name>
    <message>
        <source>已忽略 %1 次点击（拖拽 / 所选应用之外 / 暂停期间）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已暂停 · %1 步</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已记录 %1 步</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>丢弃已记录的 %1 个步骤？无法恢复。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>完成</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dravik::ui::ThicknessCapsule</name>
    <message>
        <source>线宽（悬停滚轮调整）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dravik::ui::ToolbarConfigDialog</name>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>完成</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dravik::ui::ToolbarLayoutEditor</name>
    <message>
        <source>按住工具拖动：在工具栏内松手 = 调整位置；拖进下方「待选工具」= 收起；拖回工具栏 = 显示。单击也可切换。收起的工具会放在截图工具栏末尾的展开箭头里。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工具栏配置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>待选工具（拖到这里 = 收起）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dravik::ui::ToolbarWidget</name>
    <message>
        <source>配置工具栏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>展开收起的工具</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dravik::ui::WelcomeWindow</name>
    <message>
        <source>欢迎使用 Dravik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>极速桌面截屏工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始使用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dravik 常驻在系统托盘，点击图标即可截图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>操作手册</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>随时截图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按下快捷键，截取屏幕任意区域</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>丰富标注</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>矩形 · 箭头 · 画笔 · 文字 · 马赛克 · 序号 · 聚光灯 · 放大镜 · 水印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>贴图到桌面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>把截图钉在屏幕上，对照查看</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>历史回溯</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>随时翻回之前的截图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>长截图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>滚动截屏，自动拼成一张长图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>录屏 / GIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>录制屏幕任意区域，一键导出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>智能擦除 · 丰富背景 · 图片拼接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视频编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>背景 · 光标 · 摄像头 · 按键显示 · 自定义缩放</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>截图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>贴图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上一张</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下一张</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开启权限，Dravik 才能正常工作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>屏幕录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>截图和录屏必需，授权后重启 Dravik 生效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>截图时识别窗口里的按钮 / 输入框</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入监控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>录屏时显示点击和按键效果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>麦克风、摄像头：在录屏面板里点开启时，才会询问。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✓ 已授权</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开启</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>去系统设置</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dravik::ui::ZoomView</name>
    <message>
        <source>适应窗口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>原始大小（100%）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dravik::ui::dialogs</name>
    <message>
        <source>好</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>依次应用 system / zh / en，打印 app 与 Qt 自带翻译的结果后退出（诊断用）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dravik 截图 / 标注 / 贴图工具</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
