<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>Account</name>
    <message>
        <source>邮箱格式不正确。</source>
        <translation>Die E-Mail-Adresse ist ungültig.</translation>
    </message>
    <message>
        <source>验证码不正确或已过期，请重新获取。</source>
        <translation>Der Code ist falsch oder abgelaufen. Fordern Sie einen neuen an.</translation>
    </message>
    <message>
        <source>验证码错误次数过多，请重新获取验证码。</source>
        <translation>Zu viele falsche Codes. Fordern Sie einen neuen Code an.</translation>
    </message>
    <message>
        <source>请求太频繁，请 %1 秒后再试。</source>
        <translation>Zu viele Anfragen. Versuchen Sie es in %1 s erneut.</translation>
    </message>
    <message>
        <source>请求太频繁，请稍后再试。</source>
        <translation>Zu viele Anfragen. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>验证码邮件发送失败，请稍后重试。</source>
        <translation>Die E-Mail mit dem Code konnte nicht gesendet werden. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>无法连接到服务器，请检查网络后重试。</source>
        <translation>Der Server ist nicht erreichbar. Prüfen Sie die Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>登录已失效，请重新登录。</source>
        <translation>Ihre Sitzung ist abgelaufen. Melden Sie sich erneut an.</translation>
    </message>
    <message>
        <source>你在网页上拒绝了这次登录。</source>
        <translation>Sie haben diese Anmeldung im Browser abgelehnt.</translation>
    </message>
    <message>
        <source>登录等待超时（确认码 10 分钟内有效），请重新点「在浏览器中登录」。</source>
        <translation>Zeitüberschreitung bei der Anmeldung (Codes gelten 10 Minuten). Klicken Sie erneut auf „Im Browser anmelden“.</translation>
    </message>
    <message>
        <source>当前版本不支持浏览器登录。</source>
        <translation>Diese Version unterstützt die Anmeldung im Browser nicht.</translation>
    </message>
    <message>
        <source>服务器返回了无法识别的结果，请稍后重试。</source>
        <translation>Der Server hat eine unbekannte Antwort gesendet. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>操作失败（%1）。</source>
        <translation>Etwas ist schiefgelaufen (%1).</translation>
    </message>
    <message>
        <source>请先登录账号，再使用云空间分享。</source>
        <translation>Melden Sie sich an, um über Ihren Cloud-Speicher zu teilen.</translation>
    </message>
    <message>
        <source>云空间容量已满，请先删除一些文件。</source>
        <translation>Ihr Cloud-Speicher ist voll. Löschen Sie zuerst einige Dateien.</translation>
    </message>
    <message>
        <source>文件太大，超过了单个文件的大小上限。</source>
        <translation>Die Datei überschreitet die Größenbeschränkung für eine Datei.</translation>
    </message>
    <message>
        <source>暂不支持分享这种类型的文件。</source>
        <translation>Dateien dieses Typs können noch nicht geteilt werden.</translation>
    </message>
    <message>
        <source>无法从这个文件生成用于安全检查的截图，请换一个文件再试。</source>
        <translation>Aus dieser Datei konnte keine Vorschau für die Sicherheitsprüfung erstellt werden. Versuchen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>这张图片没有通过自动安全检查（或已被举报），无法生成分享链接。</source>
        <translation>Dieses Bild hat die automatische Sicherheitsprüfung nicht bestanden (oder wurde gemeldet) und kann nicht geteilt werden.</translation>
    </message>
    <message>
        <source>这张图片没有通过自动安全检查（或已被举报），无法生成分享链接。如果是误判，请联系%1。</source>
        <translation>Dieses Bild hat die automatische Sicherheitsprüfung nicht bestanden (oder wurde gemeldet) und kann nicht geteilt werden. Falls das ein Irrtum ist, schreiben Sie an %1.</translation>
    </message>
    <message>
        <source>这个文件正在复核中，暂时不能删除。</source>
        <translation>Diese Datei wird geprüft und kann noch nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>密码需要 4–64 个字符。</source>
        <translation>Passwörter müssen 4–64 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>有效期需要在未来，且不超过 10 年。</source>
        <translation>Das Ablaufdatum muss in der Zukunft und höchstens 10 Jahre entfernt liegen.</translation>
    </message>
    <message>
        <source>已取消上传。</source>
        <translation>Hochladen abgebrochen.</translation>
    </message>
    <message>
        <source>正在上传另一个文件，请稍后再试。</source>
        <translation>Eine andere Datei wird gerade hochgeladen. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>读取文件失败，无法上传。</source>
        <translation>Die Datei konnte nicht gelesen und daher nicht hochgeladen werden.</translation>
    </message>
    <message>
        <source>未通过自动安全检查（或已被举报）</source>
        <translation>Automatische Sicherheitsprüfung nicht bestanden (oder gemeldet)</translation>
    </message>
    <message>
        <source>无法生成安全检查截图</source>
        <translation>Vorschau für die Sicherheitsprüfung nicht möglich</translation>
    </message>
    <message>
        <source>文件太大</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <source>不支持这种文件类型</source>
        <translation>Dateityp nicht unterstützt</translation>
    </message>
    <message>
        <source>云空间容量已满</source>
        <translation>Cloud-Speicher voll</translation>
    </message>
    <message>
        <source>未登录或登录已过期</source>
        <translation>Nicht angemeldet oder Sitzung abgelaufen</translation>
    </message>
    <message>
        <source>网络连接失败</source>
        <translation>Netzwerkverbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>没有配置在线服务。请把 DRAVIK_API_BASE 设为服务地址，再重新启动 Dravik。</source>
        <translation>Es ist kein Onlinedienst eingerichtet. Setzen Sie DRAVIK_API_BASE auf die Adresse des Dienstes und starten Sie Dravik neu.</translation>
    </message>
    <message>
        <source>没有配置在线服务</source>
        <translation>Kein Onlinedienst eingerichtet</translation>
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
        <translation>Sternenviolett</translation>
    </message>
    <message>
        <source>蜜桃</source>
        <translation>Pfirsich</translation>
    </message>
    <message>
        <source>海盐</source>
        <translation>Meersalz</translation>
    </message>
    <message>
        <source>莫兰迪</source>
        <translation>Morandi</translation>
    </message>
    <message>
        <source>落日</source>
        <translation>Abendsonne</translation>
    </message>
    <message>
        <source>晚霞</source>
        <translation>Abendrot</translation>
    </message>
    <message>
        <source>薄荷</source>
        <translation>Minze</translation>
    </message>
    <message>
        <source>薰衣草</source>
        <translation>Lavendel</translation>
    </message>
    <message>
        <source>极光</source>
        <translation>Polarlicht</translation>
    </message>
    <message>
        <source>珊瑚</source>
        <translation>Koralle</translation>
    </message>
    <message>
        <source>紫夜</source>
        <translation>Violette Nacht</translation>
    </message>
    <message>
        <source>海洋</source>
        <translation>Ozean</translation>
    </message>
    <message>
        <source>日落</source>
        <translation>Sonnenuntergang</translation>
    </message>
    <message>
        <source>森林</source>
        <translation>Wald</translation>
    </message>
    <message>
        <source>赛博</source>
        <translation>Cyber</translation>
    </message>
    <message>
        <source>夜幕</source>
        <translation>Nachteinbruch</translation>
    </message>
    <message>
        <source>晨雾</source>
        <translation>Morgennebel</translation>
    </message>
    <message>
        <source>复古</source>
        <translation>Retro</translation>
    </message>
    <message>
        <source>糖果</source>
        <translation>Bonbon</translation>
    </message>
    <message>
        <source>柔光点</source>
        <translation>Weiche Punkte</translation>
    </message>
    <message>
        <source>流光渐变</source>
        <translation>Fließender Verlauf</translation>
    </message>
    <message>
        <source>美学流体</source>
        <translation>Fluid</translation>
    </message>
    <message>
        <source>网格阵列</source>
        <translation>Raster</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>使用</source>
        <translation>Verwenden</translation>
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
        <translation>Ungültige GIF-Bildgröße</translation>
    </message>
    <message>
        <source>GifEncoder: 打开输出文件失败</source>
        <translation>Die GIF-Datei konnte nicht zum Schreiben geöffnet werden</translation>
    </message>
    <message>
        <source>GifEncoder: 流未初始化或帧数据为空</source>
        <translation>Der GIF-Encoder wurde nicht gestartet oder das Bild ist leer</translation>
    </message>
    <message>
        <source>GifEncoder: 帧尺寸与流不一致</source>
        <translation>Die Bildgröße passt nicht zum GIF</translation>
    </message>
    <message>
        <source>GifEncoder: 帧量化失败</source>
        <translation>Ein Bild konnte nicht auf GIF-Farben reduziert werden</translation>
    </message>
    <message>
        <source>GifEncoder: 帧列表为空</source>
        <translation>Es gibt keine Bilder für das GIF</translation>
    </message>
    <message>
        <source>GifEncoder: 帧尺寸不一致</source>
        <translation>Die Bilder des GIFs sind unterschiedlich groß</translation>
    </message>
    <message>
        <source>GifEncoder: 帧像素缓冲不足（byteLength &lt; width*height*bpp）</source>
        <translation>Ein GIF-Bild enthält zu wenige Pixeldaten</translation>
    </message>
    <message>
        <source>GifEncoder: 写入输出文件失败</source>
        <translation>Die GIF-Datei konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>HotkeyEdit</name>
    <message>
        <source>请按下新的快捷键…</source>
        <translation>Neues Tastenkürzel drücken…</translation>
    </message>
    <message>
        <source>未设置</source>
        <translation>Nicht festgelegt</translation>
    </message>
</context>
<context>
    <name>LinuxAutoStart</name>
    <message>
        <source>写入自启动文件失败</source>
        <translation>Die Autostart-Datei konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>LinuxCamera</name>
    <message>
        <source>摄像头无法使用：请确认已接入摄像头，并确认当前用户有权访问视频设备（video 组）</source>
        <translation>Die Kamera ist nicht verfügbar. Prüfen Sie, ob eine Kamera angeschlossen ist und Ihr Benutzer Videogeräte verwenden darf (Gruppe „video“).</translation>
    </message>
    <message>
        <source>摄像头没有在预览</source>
        <translation>Die Kameravorschau läuft nicht</translation>
    </message>
    <message>
        <source>摄像头没有录到画面</source>
        <translation>Die Kamera hat kein Bild aufgenommen</translation>
    </message>
</context>
<context>
    <name>LinuxScreenRecorder</name>
    <message>
        <source>找不到要录制的显示器</source>
        <translation>Der aufzunehmende Bildschirm wurde nicht gefunden</translation>
    </message>
    <message>
        <source>录制区域无效</source>
        <translation>Der Aufnahmebereich ist ungültig</translation>
    </message>
    <message>
        <source>抓取屏幕失败</source>
        <translation>Der Bildschirm konnte nicht aufgenommen werden</translation>
    </message>
    <message>
        <source>录制区域太小</source>
        <translation>Der Aufnahmebereich ist zu klein</translation>
    </message>
    <message>
        <source>无法录制麦克风：%1</source>
        <translation>Das Mikrofon kann nicht aufgenommen werden: %1</translation>
    </message>
    <message>
        <source>写入视频失败</source>
        <translation>Das Video konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>这次录制没有系统声音：%1。请确认声音服务（PulseAudio）在运行，并有播放设备。</source>
        <translation>Diese Aufnahme hat keinen Systemton: %1. Prüfen Sie, ob der Sounddienst (PulseAudio) läuft und ein Wiedergabegerät vorhanden ist.</translation>
    </message>
</context>
<context>
    <name>LongCaptureLoss</name>
    <message>
        <source>长截图可能不完整</source>
        <translation>Aufnahme evtl. unvollständig</translation>
    </message>
    <message>
        <source>有些行未能拼接，在图中灰色条带处缺失。请放慢滚动，重新截图。</source>
        <translation>Zeilen ließen sich nicht anfügen; sie fehlen am grauen Streifen. Langsamer scrollen und neu aufnehmen.</translation>
    </message>
    <message>
        <source>有些行位置不确定，可能缺失或重复。请放慢滚动，重新截图。</source>
        <translation>Zeilen nicht einzuordnen: sie fehlen evtl. oder sind doppelt. Langsamer scrollen und neu aufnehmen.</translation>
    </message>
</context>
<context>
    <name>LongCaptureStitcher</name>
    <message>
        <source>长截图占用的内存已达到上限，之后滚动的内容没有拼入</source>
        <translation>Die Scroll-Aufnahme hat ihre Speichergrenze erreicht; danach gescrollte Inhalte fehlen</translation>
    </message>
    <message>
        <source>长截图已达到 %1 像素高的上限，之后滚动的内容没有拼入</source>
        <translation>Die Scroll-Aufnahme hat die Höhengrenze von %1 Pixeln erreicht; danach gescrollte Inhalte fehlen</translation>
    </message>
    <message>
        <source>内存不足，长截图无法完成拼接</source>
        <translation>Nicht genug Speicher, um die Scroll-Aufnahme fertigzustellen</translation>
    </message>
    <message>
        <source>屏幕分辨率已改变，之后滚动的内容没有拼入</source>
        <translation>Die Bildschirmauflösung hat sich geändert; danach gescrollte Inhalte fehlen</translation>
    </message>
    <message>
        <source>部分内容未能拼入，长截图可能不完整；请放慢滚动后重新截图</source>
        <translation>Einige Zeilen ließen sich nicht anfügen; die Aufnahme ist evtl. unvollständig. Langsamer scrollen und neu aufnehmen</translation>
    </message>
</context>
<context>
    <name>OcrEngine</name>
    <message>
        <source>本版本不含文字识别组件：运行 scripts/fetch_ocr_models.sh 安装模型，或将模型放入 %1</source>
        <translation>Die Texterkennung ist in diesem Build nicht enthalten. Führen Sie scripts/fetch_ocr_models.sh aus, um die Modelle zu installieren, oder legen Sie sie in %1 ab</translation>
    </message>
    <message>
        <source>缺少 OCR 模型文件：%1（运行 scripts/fetch_ocr_models.sh）</source>
        <translation>Eine Modelldatei der Texterkennung fehlt: %1 (scripts/fetch_ocr_models.sh ausführen)</translation>
    </message>
    <message>
        <source>无法读取 %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>rec 字典为空：%1</source>
        <translation>Das Erkennungswörterbuch ist leer: %1</translation>
    </message>
    <message>
        <source>加载 OCR 模型失败：%1</source>
        <translation>Die Modelle der Texterkennung konnten nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>引擎未就绪</source>
        <translation>Die Texterkennung ist nicht bereit</translation>
    </message>
    <message>
        <source>图像太小</source>
        <translation>Das Bild ist zu klein</translation>
    </message>
    <message>
        <source>内存不足，无法转换图像</source>
        <translation>Nicht genug Speicher, um das Bild umzuwandeln</translation>
    </message>
    <message>
        <source>找不到 OCR 模型（运行 scripts/fetch_ocr_models.sh 下载到 models/ocr/）</source>
        <translation>Modelle der Texterkennung nicht gefunden (scripts/fetch_ocr_models.sh lädt sie nach models/ocr/)</translation>
    </message>
    <message>
        <source>加载 OCR 模型失败</source>
        <translation>Die Modelle der Texterkennung konnten nicht geladen werden</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>%1失败（%2）</source>
        <translation>%1 fehlgeschlagen (%2)</translation>
    </message>
    <message>
        <source>打开系统声音</source>
        <translation>Öffnen des Systemtons</translation>
    </message>
    <message>
        <source>打开麦克风</source>
        <translation>Öffnen des Mikrofons</translation>
    </message>
    <message>
        <source>没有可用的播放设备</source>
        <translation>Kein Wiedergabegerät verfügbar</translation>
    </message>
    <message>
        <source>没有可用的麦克风</source>
        <translation>Kein Mikrofon verfügbar</translation>
    </message>
    <message>
        <source>没有音频片段</source>
        <translation>Keine Audioclips</translation>
    </message>
    <message>
        <source>没有可用的音轨</source>
        <translation>Keine nutzbare Tonspur</translation>
    </message>
    <message>
        <source>没有这条音轨</source>
        <translation>Diese Tonspur gibt es nicht</translation>
    </message>
    <message>
        <source>FFmpeg：%1失败（%2）</source>
        <translation>FFmpeg: %1 fehlgeschlagen (%2)</translation>
    </message>
    <message>
        <source>设置解码输出格式</source>
        <translation>Festlegen des Decoder-Ausgabeformats</translation>
    </message>
    <message>
        <source>读不到视频画面</source>
        <translation>Aus dem Video konnte kein Bild gelesen werden</translation>
    </message>
    <message>
        <source>无法定位到起点</source>
        <translation>Der Anfang konnte nicht angesprungen werden</translation>
    </message>
    <message>
        <source>读不到第一帧</source>
        <translation>Das erste Bild konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>视频尺寸无效</source>
        <translation>Ungültige Videogröße</translation>
    </message>
    <message>
        <source>创建写入器</source>
        <translation>Erstellen des Schreibers</translation>
    </message>
    <message>
        <source>添加视频流</source>
        <translation>Hinzufügen des Videostreams</translation>
    </message>
    <message>
        <source>设置输入格式</source>
        <translation>Festlegen des Eingabeformats</translation>
    </message>
    <message>
        <source>开始写入</source>
        <translation>Beginn des Schreibens</translation>
    </message>
    <message>
        <source>写入器没有打开</source>
        <translation>Der Schreiber ist nicht geöffnet</translation>
    </message>
    <message>
        <source>收尾</source>
        <translation>Abschließen der Datei</translation>
    </message>
    <message>
        <source>没有要写入的片段</source>
        <translation>Nichts zu schreiben</translation>
    </message>
    <message>
        <source>写入视频失败</source>
        <translation>Das Video konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Öffnen der Datei</translation>
    </message>
    <message>
        <source>读取流信息</source>
        <translation>Lesen der Stream-Informationen</translation>
    </message>
    <message>
        <source>查找视频流</source>
        <translation>Suchen des Videostreams</translation>
    </message>
    <message>
        <source>创建输出</source>
        <translation>Erstellen der Ausgabe</translation>
    </message>
    <message>
        <source>添加音频流</source>
        <translation>Hinzufügen des Audiostreams</translation>
    </message>
    <message>
        <source>无法混合音轨</source>
        <translation>Die Tonspuren konnten nicht gemischt werden</translation>
    </message>
    <message>
        <source>创建文件</source>
        <translation>Erstellen der Datei</translation>
    </message>
    <message>
        <source>定位</source>
        <translation>Springen</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>编码音频</source>
        <translation>Kodieren des Tons</translation>
    </message>
    <message>
        <source>读取视频</source>
        <translation>Lesen des Videos</translation>
    </message>
    <message>
        <source>完成写入</source>
        <translation>Abschließen der Datei</translation>
    </message>
    <message>
        <source>原画直存只能保存一段连续的范围</source>
        <translation>Der Originalstream lässt sich nur für einen zusammenhängenden Bereich speichern</translation>
    </message>
    <message>
        <source>无法载入媒体组件（FFmpeg），请重新安装 Dravik</source>
        <translation>Die Medienkomponente (FFmpeg) konnte nicht geladen werden. Bitte installieren Sie Dravik neu.</translation>
    </message>
    <message>
        <source>找不到文件「%1」：它可能已被移动或删除。</source>
        <translation>Die Datei „%1“ wurde nicht gefunden: Sie wurde vielleicht verschoben oder gelöscht.</translation>
    </message>
    <message>
        <source>没有读取文件「%1」的权限。</source>
        <translation>Sie haben keine Berechtigung, die Datei „%1“ zu lesen.</translation>
    </message>
    <message>
        <source>「%1」是文件夹，不是视频文件。</source>
        <translation>„%1“ ist ein Ordner, keine Videodatei.</translation>
    </message>
    <message>
        <source>视频文件「%1」不完整或已损坏，读不出它的格式：录制被中断、复制或下载没有完成的文件常会这样。如果还有原文件，请重新复制一份再打开。</source>
        <translation>Die Videodatei „%1“ ist unvollständig oder beschädigt, ihr Format lässt sich nicht lesen. Das passiert oft, wenn eine Aufnahme abgebrochen wurde oder ein Kopieren oder Herunterladen nicht fertig wurde. Wenn Sie das Original noch haben, kopieren Sie es erneut und öffnen Sie die neue Kopie.</translation>
    </message>
    <message>
        <source>「%1」里没有视频画面（可能只有声音）：请选择一个视频文件。</source>
        <translation>„%1“ enthält kein Videobild (vielleicht nur Ton). Wählen Sie eine Videodatei.</translation>
    </message>
    <message>
        <source>不支持这个视频的编码格式（%1）：请先用其他程序把它转成 H.264 编码的 MP4，再打开。</source>
        <translation>Der Codec dieses Videos (%1) wird nicht unterstützt. Wandeln Sie es zuerst mit einem anderen Programm in ein H.264-MP4 um und öffnen Sie dieses.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>图像缺失</source>
        <translation>Bild fehlt</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>已贴图</source>
        <translation>Angeheftet</translation>
    </message>
    <message>
        <source>已编辑</source>
        <translation>Bearbeitet</translation>
    </message>
    <message>
        <source>已导入</source>
        <translation>Importiert</translation>
    </message>
    <message>
        <source>已分享</source>
        <translation>Geteilt</translation>
    </message>
    <message>
        <source>录屏</source>
        <translation>Bildschirmaufnahme</translation>
    </message>
    <message>
        <source>录制指南</source>
        <translation>Schrittanleitung aufnehmen</translation>
    </message>
    <message>
        <source>已导出</source>
        <translation>Exportiert</translation>
    </message>
    <message>
        <source>未完成</source>
        <translation>Unvollständig</translation>
    </message>
    <message>
        <source>点击移除标签「%1」</source>
        <translation>Klicken, um das Schlagwort „%1“ zu entfernen</translation>
    </message>
    <message>
        <source>噪点</source>
        <translation>Rauschen</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>格宽</source>
        <translation>Zellbreite</translation>
    </message>
    <message>
        <source>格高</source>
        <translation>Zellhöhe</translation>
    </message>
    <message>
        <source>振幅</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Eckenradius</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>画布旋转</source>
        <translation>Leinwanddrehung</translation>
    </message>
    <message>
        <source>单元旋转</source>
        <translation>Zelldrehung</translation>
    </message>
    <message>
        <source>波动</source>
        <translation>Welle</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>把当前颜色加进色板</source>
        <translation>Aktuelle Farbe zur Palette hinzufügen</translation>
    </message>
    <message>
        <source>左：原来的颜色&#x3000;右：现在的颜色</source>
        <translation>Links: vorherige Farbe   Rechts: aktuelle Farbe</translation>
    </message>
    <message>
        <source>取色：点一下，再点画面上任意位置吸取颜色（Esc 取消）</source>
        <translation>Farbe aufnehmen: hier klicken, dann irgendwo auf den Bildschirm klicken (Esc bricht ab)</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>指南</source>
        <translation>Anleitungen</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>今天</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>近三天</source>
        <translation>Letzte 3 Tage</translation>
    </message>
    <message>
        <source>近 7 天</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>以上</source>
        <translation>Älter</translation>
    </message>
    <message>
        <source>自定义颜色</source>
        <translation>Eigene Farbe</translation>
    </message>
    <message>
        <source>原色</source>
        <translation>Ursprüngliche Farbe</translation>
    </message>
    <message numerus="yes">
        <source>%n 步</source>
        <translation>
            <numerusform>%n Schritt</numerusform>
            <numerusform>%n Schritte</numerusform>
        </translation>
    </message>
    <message>
        <source>导出 HTML</source>
        <translation>Als HTML exportieren</translation>
    </message>
    <message>
        <source>HTML 文档 (*.html)</source>
        <translation>HTML-Dokument (*.html)</translation>
    </message>
    <message>
        <source>导出 PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>PDF 文档 (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>导出 Markdown</source>
        <translation>Als Markdown exportieren</translation>
    </message>
    <message>
        <source>Markdown 文档 (*.md)</source>
        <translation>Markdown-Dokument (*.md)</translation>
    </message>
    <message>
        <source>导出 Word</source>
        <translation>Als Word exportieren</translation>
    </message>
    <message>
        <source>Word 文档 (*.docx)</source>
        <translation>Word-Dokument (*.docx)</translation>
    </message>
    <message>
        <source>导出 PowerPoint</source>
        <translation>Als PowerPoint exportieren</translation>
    </message>
    <message>
        <source>PowerPoint 演示文稿 (*.pptx)</source>
        <translation>PowerPoint-Präsentation (*.pptx)</translation>
    </message>
    <message>
        <source>导出 SCORM 课件包</source>
        <translation>SCORM-Paket exportieren</translation>
    </message>
    <message>
        <source>SCORM 1.2 课件包 (*.zip)</source>
        <translation>SCORM-1.2-Paket (*.zip)</translation>
    </message>
    <message>
        <source>导出 JSON</source>
        <translation>Als JSON exportieren</translation>
    </message>
    <message>
        <source>JSON 文件 (*.json)</source>
        <translation>JSON-Datei (*.json)</translation>
    </message>
</context>
<context>
    <name>QStyledItemDelegate</name>
    <message>
        <source>（未命名）</source>
        <translation>(Unbenannt)</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>适应窗口</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>原始大小（100%）</source>
        <translation>Originalgröße (100%)</translation>
    </message>
</context>
<context>
    <name>SaveService</name>
    <message>
        <source>没有可保存的图片</source>
        <translation>Kein Bild zum Speichern</translation>
    </message>
    <message>
        <source>未指定保存目录</source>
        <translation>Kein Speicherordner angegeben</translation>
    </message>
    <message>
        <source>无法创建目录：%1</source>
        <translation>Ordner kann nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>写入文件失败：%1</source>
        <translation>Datei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>磁盘已满。请腾出空间，或在设置的「保存」页换一个保存位置。</source>
        <translation>Der Datenträger ist voll. Geben Sie Speicherplatz frei oder wählen Sie in den Einstellungen auf der Seite „Speichern“ einen anderen Speicherort.</translation>
    </message>
    <message>
        <source>没有写入这个文件夹的权限。请在设置的「保存」页换一个保存位置。</source>
        <translation>Sie haben keine Schreibrechte für diesen Ordner. Wählen Sie in den Einstellungen auf der Seite „Speichern“ einen anderen Speicherort.</translation>
    </message>
    <message>
        <source>这个文件夹在只读的磁盘上。请在设置的「保存」页换一个保存位置。</source>
        <translation>Dieser Ordner liegt auf einem schreibgeschützten Datenträger. Wählen Sie in den Einstellungen auf der Seite „Speichern“ einen anderen Speicherort.</translation>
    </message>
    <message>
        <source>文件超过了系统允许的大小。</source>
        <translation>Die Datei ist größer, als das System erlaubt.</translation>
    </message>
    <message>
        <source>写入文件失败：%1
%2</source>
        <translation>Datei konnte nicht geschrieben werden: %1
%2</translation>
    </message>
</context>
<context>
    <name>ShareSettingsDialog</name>
    <message>
        <source>永不过期</source>
        <translation>Läuft nie ab</translation>
    </message>
    <message>
        <source>%1 到期</source>
        <translation>Läuft am %1 ab</translation>
    </message>
    <message>
        <source>已于 %1 过期</source>
        <translation>Am %1 abgelaufen</translation>
    </message>
</context>
<context>
    <name>StepExport</name>
    <message>
        <source>无法创建图片目录：%1</source>
        <translation>Bildordner kann nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>无法写入图片：%1</source>
        <translation>Bild kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>无法生成 PDF</source>
        <translation>Das PDF konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>zh-CN</source>
        <translation>de</translation>
    </message>
    <message numerus="yes">
        <source>共 %n 步</source>
        <translation>
            <numerusform>%n Schritt</numerusform>
            <numerusform>%n Schritte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StepTitle</name>
    <message>
        <source>按钮</source>
        <translation>Schaltfläche</translation>
    </message>
    <message>
        <source>下拉菜单</source>
        <translation>Dropdown-Menü</translation>
    </message>
    <message>
        <source>菜单项</source>
        <translation>Menüeintrag</translation>
    </message>
    <message>
        <source>菜单</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>单选按钮</source>
        <translation>Optionsfeld</translation>
    </message>
    <message>
        <source>链接</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>输入框</source>
        <translation>Eingabefeld</translation>
    </message>
    <message>
        <source>标签页</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>列表项</source>
        <translation>Listeneintrag</translation>
    </message>
    <message>
        <source>按下按键</source>
        <translation>Taste drücken</translation>
    </message>
    <message>
        <source>按下 %1</source>
        <translation>%1 drücken</translation>
    </message>
    <message>
        <source>在 %1 中按下 %2</source>
        <translation>In %1 %2 drücken</translation>
    </message>
    <message>
        <source>双击</source>
        <translation>Doppelklicken</translation>
    </message>
    <message>
        <source>右键点击</source>
        <translation>Rechtsklicken</translation>
    </message>
    <message>
        <source>点击</source>
        <translation>Klicken</translation>
    </message>
    <message>
        <source>在 %1 中双击</source>
        <translation>In %1 doppelklicken</translation>
    </message>
    <message>
        <source>在 %1 中右键点击</source>
        <translation>In %1 rechtsklicken</translation>
    </message>
    <message>
        <source>在 %1 中点击</source>
        <translation>In %1 klicken</translation>
    </message>
    <message>
        <source>双击「%1」</source>
        <translation>Auf „%1“ doppelklicken</translation>
    </message>
    <message>
        <source>双击「%1」%2</source>
        <translation>Auf %2 „%1“ doppelklicken</translation>
    </message>
    <message>
        <source>右键点击「%1」</source>
        <translation>Auf „%1“ rechtsklicken</translation>
    </message>
    <message>
        <source>右键点击「%1」%2</source>
        <translation>Auf %2 „%1“ rechtsklicken</translation>
    </message>
    <message>
        <source>点击「%1」</source>
        <translation>Auf „%1“ klicken</translation>
    </message>
    <message>
        <source>点击「%1」%2</source>
        <translation>Auf %2 „%1“ klicken</translation>
    </message>
    <message>
        <source>如何使用 %1</source>
        <translation>So verwenden Sie %1</translation>
    </message>
    <message>
        <source>操作指南 %1</source>
        <translation>Schrittanleitung %1</translation>
    </message>
</context>
<context>
    <name>WelcomeArt</name>
    <message>
        <source>上一张截图</source>
        <translation>Vorherige Aufnahme</translation>
    </message>
    <message>
        <source>回到当前</source>
        <translation>Zurück zur aktuellen</translation>
    </message>
</context>
<context>
    <name>WindowChrome</name>
    <message>
        <source>最小化</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ZipWriter</name>
    <message>
        <source>有文件在打包时发生了变化，请稍后重试</source>
        <translation>Eine Datei hat sich beim Verpacken geändert. Versuchen Sie es gleich noch einmal.</translation>
    </message>
</context>
<context>
    <name>dravik::AppController</name>
    <message>
        <source>截图失败</source>
        <translation>Aufnahme fehlgeschlagen</translation>
    </message>
    <message>
        <source>保存失败：%1</source>
        <translation>Speichern fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation>Einstellung konnte nicht geändert werden</translation>
    </message>
    <message>
        <source>链接已更新</source>
        <translation>Link aktualisiert</translation>
    </message>
    <message>
        <source> · 已设置密码</source>
        <translation> · mit Passwort</translation>
    </message>
    <message>
        <source> · 无密码</source>
        <translation> · ohne Passwort</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>Etwas ist schiefgelaufen</translation>
    </message>
    <message>
        <source>链接已失效</source>
        <translation>Link deaktiviert</translation>
    </message>
    <message>
        <source>访客将无法再打开，云端文件仍保留</source>
        <translation>Besucher können ihn nicht mehr öffnen; die Datei bleibt in Ihrem Cloud-Speicher</translation>
    </message>
    <message>
        <source>Dravik · 上传完成</source>
        <translation>Dravik · Hochladen abgeschlossen</translation>
    </message>
    <message>
        <source>Dravik · 正在上传 %1%</source>
        <translation>Dravik · Wird hochgeladen %1%</translation>
    </message>
    <message>
        <source>正在上传…</source>
        <translation>Wird hochgeladen…</translation>
    </message>
    <message>
        <source>上传完成</source>
        <translation>Hochladen abgeschlossen</translation>
    </message>
    <message>
        <source>Dravik 录屏 %1.%2</source>
        <translation>Dravik-Bildschirmaufnahme %1.%2</translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation>Hochladen fehlgeschlagen</translation>
    </message>
    <message>
        <source>选择要编辑的图片</source>
        <translation>Zu bearbeitendes Bild auswählen</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Öffnen fehlgeschlagen</translation>
    </message>
    <message>
        <source>无法读取图片：%1</source>
        <translation>Bild kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>截图历史</source>
        <translation>Aufnahmeverlauf</translation>
    </message>
    <message>
        <source>图像文件已不存在，已从历史中移除这条记录</source>
        <translation>Die Bilddatei existiert nicht mehr; der Eintrag wurde aus dem Verlauf entfernt</translation>
    </message>
    <message>
        <source>该历史记录的图像文件缺失</source>
        <translation>Die Bilddatei dieses Verlaufseintrags fehlt</translation>
    </message>
    <message>
        <source>与「%1」冲突</source>
        <translation>Kollidiert mit „%1“</translation>
    </message>
    <message>
        <source>Dravik 快捷键注册失败</source>
        <translation>Dravik konnte Tastenkürzel nicht registrieren</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Anheften</translation>
    </message>
    <message>
        <source>剪贴板里没有可贴的内容</source>
        <translation>Die Zwischenablage enthält nichts zum Anheften</translation>
    </message>
    <message>
        <source>录屏失败</source>
        <translation>Bildschirmaufnahme fehlgeschlagen</translation>
    </message>
    <message>
        <source>摄像头不可用</source>
        <translation>Kamera nicht verfügbar</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>Aufnahme speichern</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg)</source>
        <translation>Bilder (*.png *.jpg)</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>Datei existiert bereits</translation>
    </message>
    <message>
        <source>“%1”已存在，要替换它吗？</source>
        <translation>„%1“ existiert bereits. Ersetzen?</translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <source>放弃</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>换个位置保存这张截图？</source>
        <translation>Diese Aufnahme an einem anderen Ort speichern?</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>录制指南</source>
        <translation>Schrittanleitung aufnehmen</translation>
    </message>
    <message>
        <source>请先结束当前的截图或录屏。</source>
        <translation>Beenden Sie zuerst die aktuelle Aufnahme.</translation>
    </message>
    <message>
        <source>操作指南已保存，可在托盘「最近的指南」里打开。</source>
        <translation>Schrittanleitung gespeichert. Sie können sie über „Letzte Anleitungen“ im Tray-Menü öffnen.</translation>
    </message>
    <message>
        <source>操作指南</source>
        <translation>Schrittanleitung</translation>
    </message>
    <message>
        <source>无法打开操作指南：%1</source>
        <translation>Schrittanleitung kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>整个屏幕</source>
        <translation>Gesamter Bildschirm</translation>
    </message>
    <message>
        <source>选择区域…</source>
        <translation>Bereich auswählen…</translation>
    </message>
    <message>
        <source>只记录某个应用：</source>
        <translation>Nur eine App aufzeichnen:</translation>
    </message>
    <message>
        <source>还没有操作指南</source>
        <translation>Noch keine Schrittanleitungen</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>长截图</source>
        <translation>Scroll-Aufnahme</translation>
    </message>
    <message>
        <source>文字识别</source>
        <translation>Texterkennung</translation>
    </message>
    <message>
        <source>停止录屏</source>
        <translation>Bildschirmaufnahme beenden</translation>
    </message>
    <message>
        <source>录屏</source>
        <translation>Bildschirmaufnahme</translation>
    </message>
    <message>
        <source>指南录制范围</source>
        <translation>Bereich der Schrittanleitung</translation>
    </message>
    <message>
        <source>贴图剪贴板</source>
        <translation>Zwischenablage anheften</translation>
    </message>
    <message>
        <source>关闭所有贴图</source>
        <translation>Alle Pins schließen</translation>
    </message>
    <message>
        <source>取消贴图点击穿透</source>
        <translation>Klicks durch Pins wieder abfangen</translation>
    </message>
    <message>
        <source>截图历史…</source>
        <translation>Aufnahmeverlauf…</translation>
    </message>
    <message>
        <source>图片编辑…</source>
        <translation>Bildeditor…</translation>
    </message>
    <message>
        <source>打开录像…</source>
        <translation>Aufnahme öffnen…</translation>
    </message>
    <message>
        <source>最近的指南</source>
        <translation>Letzte Anleitungen</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>使用指南…</source>
        <translation>Benutzerhandbuch…</translation>
    </message>
    <message>
        <source>发送反馈…</source>
        <translation>Feedback senden…</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>Nach Updates suchen…</translation>
    </message>
    <message>
        <source>退出 Dravik</source>
        <translation>Dravik beenden</translation>
    </message>
    <message>
        <source>图片编辑</source>
        <translation>Bildeditor</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n 个文件上传完成</source>
        <translation>
            <numerusform>%n Datei hochgeladen</numerusform>
            <numerusform>%n Dateien hochgeladen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 条链接已复制</source>
        <translation>
            <numerusform>%n Link kopiert</numerusform>
            <numerusform>%n Links kopiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1（%n 步）</source>
        <translation>
            <numerusform>%1 (%n Schritt)</numerusform>
            <numerusform>%1 (%n Schritte)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>停止录制指南（%n 步）</source>
        <translation>
            <numerusform>Schrittanleitung beenden (%n Schritt)</numerusform>
            <numerusform>Schrittanleitung beenden (%n Schritte)</numerusform>
        </translation>
    </message>
    <message>
        <source>打开系统设置</source>
        <translation>Systemeinstellungen öffnen</translation>
    </message>
    <message>
        <source>稍后</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>需要屏幕录制权限</source>
        <translation>Berechtigung für Bildschirmaufnahme nötig</translation>
    </message>
    <message>
        <source>Dravik 需要「屏幕录制」权限才能截图。</source>
        <translation>Dravik braucht die Berechtigung zur Bildschirmaufnahme, um aufzunehmen.</translation>
    </message>
    <message>
        <source>请在桌面的 设置 → 隐私 → 屏幕共享 中允许 Dravik 录制屏幕，然后重新触发截图（部分桌面需要重新登录）。</source>
        <translation>Erlauben Sie Dravik die Bildschirmaufnahme unter Einstellungen → Datenschutz → Bildschirmfreigabe Ihres Desktops und nehmen Sie erneut auf (manche Desktops verlangen eine neue Anmeldung).</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Löschen fehlgeschlagen</translation>
    </message>
    <message>
        <source>已从云端删除</source>
        <translation>Aus der Cloud gelöscht</translation>
    </message>
    <message>
        <source>链接已失效，本机历史记录仍保留</source>
        <translation>Link deaktiviert; der Verlaufseintrag auf diesem Computer bleibt</translation>
    </message>
    <message>
        <source>重命名失败</source>
        <translation>Umbenennen fehlgeschlagen</translation>
    </message>
    <message>
        <source>已重命名</source>
        <translation>Umbenannt</translation>
    </message>
    <message>
        <source>「%1」未通过自动安全检查，链接已失效。</source>
        <translation>„%1“ hat die automatische Sicherheitsprüfung nicht bestanden; der Link wurde deaktiviert.</translation>
    </message>
    <message>
        <source>%1 个文件未通过自动安全检查，链接已失效。</source>
        <translation>%1 Dateien haben die automatische Sicherheitsprüfung nicht bestanden; ihre Links wurden deaktiviert.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>分享链接已被下架</source>
        <translation>Freigabelink entfernt</translation>
    </message>
    <message>
        <source>导出完成</source>
        <translation>Export abgeschlossen</translation>
    </message>
    <message>
        <source>无法打开录像</source>
        <translation>Aufnahme kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>打开录像</source>
        <translation>Aufnahme öffnen</translation>
    </message>
    <message>
        <source>Dravik 录制 / 视频 (*.dravik *.mp4 *.mov)</source>
        <translation>Dravik-Aufnahmen / Videos (*.dravik *.mp4 *.mov)</translation>
    </message>
    <message>
        <source>分享失败</source>
        <translation>Teilen fehlgeschlagen</translation>
    </message>
    <message numerus="yes">
        <source>上次录屏意外中断，已恢复 %n 段录像（最后约一秒可能缺失），可在截图历史中打开；文件在 %1</source>
        <translation>
            <numerusform>Die letzte Aufnahme wurde unterbrochen; %n Aufnahme wurde wiederhergestellt (etwa die letzte Sekunde kann fehlen). Sie ist im Aufnahmeverlauf; die Datei liegt in %1</numerusform>
            <numerusform>Die letzte Aufnahme wurde unterbrochen; %n Aufnahmen wurden wiederhergestellt (etwa die letzte Sekunde kann fehlen). Sie sind im Aufnahmeverlauf; die Dateien liegen in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>上次录屏意外中断，已恢复 %n 段录像（最后约一秒可能缺失），文件在 %1</source>
        <translation>
            <numerusform>Die letzte Aufnahme wurde unterbrochen; %n Aufnahme wurde wiederhergestellt (etwa die letzte Sekunde kann fehlen). Die Datei liegt in %1</numerusform>
            <numerusform>Die letzte Aufnahme wurde unterbrochen; %n Aufnahmen wurden wiederhergestellt (etwa die letzte Sekunde kann fehlen). Die Dateien liegen in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 段中断的录屏没有可用的画面，已删除。</source>
        <translation>
            <numerusform>%n unterbrochene Aufnahme enthielt kein verwendbares Bild und wurde entfernt.</numerusform>
            <numerusform>%n unterbrochene Aufnahmen enthielten kein verwendbares Bild und wurden entfernt.</numerusform>
        </translation>
    </message>
    <message>
        <source>上次导出没有完成，未保存：%1。未完成的临时文件已删除，请重新导出。</source>
        <translation>Der letzte Export wurde nicht abgeschlossen und nicht gespeichert: %1. Seine unfertigen temporären Dateien wurden entfernt; bitte erneut exportieren.</translation>
    </message>
    <message>
        <source>已恢复上次中断的工作</source>
        <translation>Unterbrochene Arbeit wiederhergestellt</translation>
    </message>
    <message>
        <source>%1 不可用</source>
        <translation>%1 funktioniert nicht</translation>
    </message>
    <message>
        <source>%1
在「设置 › 快捷键」中换一个组合；被其他程序占用的组合在那个程序放开后自动恢复。</source>
        <translation>%1
Wählen Sie unter Einstellungen › Tastenkürzel eine andere Kombination. Eine Kombination, die ein anderes Programm belegt, funktioniert von selbst wieder, sobald das Programm sie freigibt.</translation>
    </message>
    <message>
        <source>录制的部分内容无法读取</source>
        <translation>Ein Teil der Aufnahme ließ sich nicht lesen</translation>
    </message>
    <message>
        <source>正在生成 PDF…</source>
        <translation>PDF wird erstellt…</translation>
    </message>
    <message>
        <source>未能写入剪贴板，请点“复制链接”重试</source>
        <translation>Nicht kopiert: „Link kopieren“ erneut klicken</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Nicht kopiert</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>Zwischenablage nicht beschreibbar – bitte erneut versuchen</translation>
    </message>
    <message>
        <source>上次把录屏转成 GIF 时程序意外退出，GIF 没有保存下来。录像本身是完整的，已放进截图历史：在那里打开它，用「导出为 GIF 动图…」重新生成。文件在 %1</source>
        <translation>Dravik wurde unerwartet beendet, während die letzte Bildschirmaufnahme in ein GIF umgewandelt wurde; das GIF wurde nicht gespeichert. Die Aufnahme selbst ist vollständig und steht im Aufnahmeverlauf: Öffnen Sie sie dort und wählen Sie „Als GIF exportieren…“, um das GIF neu zu erstellen. Die Datei ist %1</translation>
    </message>
    <message>
        <source>上次把录屏转成 GIF 时程序意外退出，GIF 没有保存下来。录像本身是完整的，文件在 %1：用托盘菜单的「打开录像…」打开它，再用「导出为 GIF 动图…」重新生成。</source>
        <translation>Dravik wurde unerwartet beendet, während die letzte Bildschirmaufnahme in ein GIF umgewandelt wurde; das GIF wurde nicht gespeichert. Die Aufnahme selbst ist vollständig, die Datei ist %1. Öffnen Sie sie über „Aufnahme öffnen…“ im Menü des Symbols in der Kontrollleiste und wählen Sie „Als GIF exportieren…“, um das GIF neu zu erstellen.</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>这是一个文件夹。Dravik 只能打开图片和录像（.dravik、.mp4、.mov）。</source>
        <translation>Das ist ein Ordner. Dravik kann nur Bilder und Aufnahmen öffnen (.dravik, .mp4, .mov).</translation>
    </message>
    <message>
        <source>这不是普通文件。Dravik 只能打开图片和录像（.dravik、.mp4、.mov）。</source>
        <translation>Das ist keine gewöhnliche Datei. Dravik kann nur Bilder und Aufnahmen öffnen (.dravik, .mp4, .mov).</translation>
    </message>
    <message>
        <source>已保存到 %1</source>
        <translation>Gespeichert unter %1</translation>
    </message>
</context>
<context>
    <name>dravik::ImageLoad</name>
    <message>
        <source>图片太大，无法打开（%1 × %2）</source>
        <translation>Dieses Bild ist zu groß zum Öffnen (%1 × %2)</translation>
    </message>
    <message>
        <source>无法读取此文件：文件不存在或无权访问</source>
        <translation>Diese Datei kann nicht gelesen werden: Sie existiert nicht oder der Zugriff fehlt</translation>
    </message>
    <message>
        <source>无法读取此文件：不是图片</source>
        <translation>Diese Datei kann nicht gelesen werden: kein Bild</translation>
    </message>
    <message>
        <source>无法读取此图片：文件已损坏或不完整</source>
        <translation>Dieses Bild kann nicht gelesen werden: Die Datei ist beschädigt oder unvollständig</translation>
    </message>
    <message>
        <source>无法打开图片</source>
        <translation>Bild kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>剪贴板里没有图片</source>
        <translation>In der Zwischenablage ist kein Bild</translation>
    </message>
</context>
<context>
    <name>dravik::RecordController</name>
    <message>
        <source>摄像头无法录制：%1</source>
        <translation>Die Kamera kann nicht aufnehmen: %1</translation>
    </message>
    <message>
        <source>未授予输入监控权限：本次录制不会记录鼠标 / 按键。请允许 Dravik 读取键盘和鼠标事件后重新录制。</source>
        <translation>Die Eingabeüberwachung ist nicht erlaubt, daher zeigt diese Aufnahme weder Maus noch Tasten. Erlauben Sie Dravik, Tastatur- und Mausereignisse zu lesen, und nehmen Sie erneut auf.</translation>
    </message>
    <message>
        <source>录制失败</source>
        <translation>Aufnahme fehlgeschlagen</translation>
    </message>
    <message>
        <source>没有找到可用的麦克风：请接入麦克风，并在声音设置里选择它作为输入设备</source>
        <translation>Kein nutzbares Mikrofon gefunden. Schließen Sie eines an und wählen Sie es in den Toneinstellungen als Eingabegerät.</translation>
    </message>
    <message>
        <source>保存 GIF</source>
        <translation>GIF speichern</translation>
    </message>
    <message>
        <source>保存录像</source>
        <translation>Aufnahme speichern</translation>
    </message>
    <message>
        <source>GIF 动图 (*.gif)</source>
        <translation>GIF-Animation (*.gif)</translation>
    </message>
    <message>
        <source>MP4 视频 (*.mp4)</source>
        <translation>MP4-Video (*.mp4)</translation>
    </message>
    <message>
        <source>无法写入：%1</source>
        <translation>Schreiben nicht möglich: %1</translation>
    </message>
    <message>
        <source>正在合成 GIF…</source>
        <translation>GIF wird erstellt…</translation>
    </message>
    <message>
        <source>GIF 合成失败：%1</source>
        <translation>GIF konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>这次录制没有麦克风声音：没有找到可用的麦克风。请接入麦克风，并在声音设置里把它选为输入设备。</source>
        <translation>Diese Aufnahme hat keinen Mikrofonton: Es wurde kein verfügbares Mikrofon gefunden. Schließen Sie ein Mikrofon an und wählen Sie es in den Toneinstellungen als Eingabegerät.</translation>
    </message>
    <message>
        <source>摄像头不可用</source>
        <translation>Kamera nicht verfügbar</translation>
    </message>
    <message>
        <source>录制声音</source>
        <translation>Ton der Aufnahme</translation>
    </message>
    <message>
        <source>录屏权限</source>
        <translation>Berechtigung für Bildschirmaufnahme</translation>
    </message>
</context>
<context>
    <name>dravik::StepRecordController</name>
    <message>
        <source>录制指南需要「输入监控」权限来记录点击：请在 系统设置 → 隐私与安全性 → 输入监控 里勾选 Dravik，然后重试。</source>
        <translation>Schrittanleitungen brauchen die Erlaubnis zur Eingabeüberwachung, um Klicks aufzuzeichnen. Erlauben Sie sie Dravik und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>无法创建操作指南目录</source>
        <translation>Der Ordner der Schrittanleitung kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>整个屏幕</source>
        <translation>Gesamter Bildschirm</translation>
    </message>
    <message>
        <source>选区 %1×%2</source>
        <translation>Auswahl %1×%2</translation>
    </message>
    <message>
        <source>无法开始取帧（需要「屏幕录制」权限）</source>
        <translation>Bilder können nicht aufgenommen werden (Berechtigung für Bildschirmaufnahme nötig)</translation>
    </message>
    <message>
        <source>无法监听鼠标点击</source>
        <translation>Mausklicks können nicht erfasst werden</translation>
    </message>
    <message>
        <source>无法保存第 %1 步的截图：%2</source>
        <translation>Die Aufnahme von Schritt %1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>无法保存操作指南，已录制的截图保留在：%1</source>
        <translation>Die Schrittanleitung kann nicht gespeichert werden; die Aufnahmen bleiben in %1</translation>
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
        <translation>Kacheln</translation>
    </message>
    <message>
        <source>右下角</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>左下角</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>右上角</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>左上角</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>顶部居中</source>
        <translation>Oben mittig</translation>
    </message>
    <message>
        <source>底部居中</source>
        <translation>Unten mittig</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>年月日</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>时分秒</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>时</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>12时</source>
        <translation>Stunde (12 h)</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Sekunde</translation>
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
        <translation>Ungültige Tastenkombination</translation>
    </message>
    <message>
        <source>不支持的按键</source>
        <translation>Nicht unterstützte Taste</translation>
    </message>
    <message>
        <source>无法安装键盘钩子（错误码 %1）</source>
        <translation>Tastatur-Hook konnte nicht eingerichtet werden (Fehler %1)</translation>
    </message>
    <message>
        <source>该组合键已被其他程序占用</source>
        <translation>Ein anderes Programm verwendet diese Kombination bereits</translation>
    </message>
</context>
<context>
    <name>dravik::platform::LinuxInputMonitor</name>
    <message>
        <source>无法安装键鼠监听</source>
        <translation>Tastatur und Maus können nicht überwacht werden</translation>
    </message>
</context>
<context>
    <name>dravik::platform::LinuxScreenCapturer</name>
    <message>
        <source>抓取屏幕失败：%1</source>
        <translation>Bildschirm konnte nicht aufgenommen werden: %1</translation>
    </message>
</context>
<context>
    <name>dravik::platform::LinuxUpdater</name>
    <message>
        <source>检查更新失败：%1</source>
        <translation>Nach Updates suchen fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>当前已是最新版本。</source>
        <translation>Sie verwenden die neueste Version.</translation>
    </message>
    <message>
        <source>下载地址必须使用 HTTPS</source>
        <translation>Die Download-Adresse muss HTTPS verwenden</translation>
    </message>
    <message>
        <source>更新没有有效的签名</source>
        <translation>Das Update hat keine gültige Signatur</translation>
    </message>
    <message>
        <source>下载更新失败：%1</source>
        <translation>Update konnte nicht heruntergeladen werden: %1</translation>
    </message>
    <message>
        <source>下载的更新未通过签名校验，已丢弃。</source>
        <translation>Das heruntergeladene Update hat die Signaturprüfung nicht bestanden und wurde verworfen.</translation>
    </message>
    <message>
        <source>无法写入 %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>新版本 %1 已下载并通过签名校验，保存在：
%2
请退出 Dravik 后用系统的软件包工具安装。</source>
        <translation>Version %1 wurde heruntergeladen und ihre Signatur geprüft. Gespeichert in:
%2
Beenden Sie Dravik und installieren Sie sie mit der Paketverwaltung Ihres Systems.</translation>
    </message>
    <message>
        <source>Dravik 更新</source>
        <translation>Dravik-Update</translation>
    </message>
</context>
<context>
    <name>dravik::record::Package</name>
    <message>
        <source>无法把录制解压到临时文件夹 %1：磁盘可能已满，或者没有写入权限。请腾出磁盘空间后再试。</source>
        <translation>Die Aufnahme kann nicht in den temporären Ordner %1 entpackt werden: Der Datenträger ist vielleicht voll, oder das Schreiben dort ist nicht erlaubt. Geben Sie Speicherplatz frei und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>「%1」不是完整的 Dravik 录制：文件可能已损坏，或者复制、下载没有完成。如果还有原文件，请重新复制一份再打开。</source>
        <translation>„%1“ ist keine vollständige Dravik-Aufnahme: Die Datei ist vielleicht beschädigt, oder ein Kopieren oder Herunterladen wurde nicht fertig. Wenn Sie das Original noch haben, kopieren Sie es erneut und öffnen Sie die neue Kopie.</translation>
    </message>
    <message>
        <source>找不到文件「%1」：它可能已被移动或删除。</source>
        <translation>Die Datei „%1“ wurde nicht gefunden: Sie wurde vielleicht verschoben oder gelöscht.</translation>
    </message>
    <message>
        <source>没有读取文件「%1」的权限。</source>
        <translation>Sie haben keine Berechtigung, die Datei „%1“ zu lesen.</translation>
    </message>
    <message>
        <source>「%1」里没有视频，无法打开：它可能不是 Dravik 保存的录制，或者已损坏。</source>
        <translation>„%1“ enthält kein Video und kann nicht geöffnet werden: Es ist vielleicht keine von Dravik gespeicherte Aufnahme, oder es ist beschädigt.</translation>
    </message>
    <message>
        <source>保存已取消。</source>
        <translation>Das Speichern wurde abgebrochen.</translation>
    </message>
    <message>
        <source>不能把工程保存在录制本身的视频文件上：请换一个文件名。</source>
        <translation>Das Projekt kann nicht über die Videodatei der Aufnahme selbst gespeichert werden: Wählen Sie einen anderen Dateinamen.</translation>
    </message>
</context>
<context>
    <name>dravik::ui::AttributeBar</name>
    <message>
        <source>系统默认</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>更多颜色</source>
        <translation>Weitere Farben</translation>
    </message>
    <message>
        <source>当前颜色</source>
        <translation>Aktuelle Farbe</translation>
    </message>
    <message>
        <source>粗细</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>水印文字，点右侧时钟插入时间</source>
        <translation>Wasserzeichentext; auf die Uhr klicken, um die Zeit einzufügen</translation>
    </message>
    <message>
        <source>插入时间</source>
        <translation>Zeit einfügen</translation>
    </message>
    <message>
        <source>水印排布方式</source>
        <translation>Anordnung des Wasserzeichens</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>字号</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>楔形</source>
        <translation>Keil</translation>
    </message>
    <message>
        <source>空心</source>
        <translation>Hohl</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>双向</source>
        <translation>Doppelpfeil</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>智能整行：划过文字自动标记整行（需要文字识别）</source>
        <translation>Intelligente Zeile: über Text streichen markiert die ganze Zeile (braucht Texterkennung)</translation>
    </message>
    <message>
        <source>智能整行</source>
        <translation>Intelligente Zeile</translation>
    </message>
    <message>
        <source>点击或拖动，擦除碰到的标注</source>
        <translation>Klicken oder ziehen, um berührte Anmerkungen zu löschen</translation>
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
        <translation>Nummer: spätere Nummern folgen automatisch (ohne Auswahl ist es die nächste gesetzte Nummer)</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>Mosaik</translation>
    </message>
    <message>
        <source>模糊</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>模糊强度</source>
        <translation>Weichzeichnungsstärke</translation>
    </message>
    <message>
        <source>马赛克块大小</source>
        <translation>Mosaik-Blockgröße</translation>
    </message>
    <message>
        <source>只删主体，保留框内的背景</source>
        <translation>Nur das Objekt entfernen, Hintergrund im Rahmen behalten</translation>
    </message>
    <message>
        <source>整个框都补掉</source>
        <translation>Ganzen Rahmen füllen</translation>
    </message>
    <message>
        <source>淡</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>深</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>在画面上滚轮调整放大倍数</source>
        <translation>Über dem Bild scrollen, um den Zoom zu ändern</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Eckenradius</translation>
    </message>
</context>
<context>
    <name>dravik::ui::BackgroundPanel</name>
    <message>
        <source>背景</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>不使用背景</source>
        <translation>Kein Hintergrund</translation>
    </message>
    <message>
        <source>纯色</source>
        <translation>Einfarbig</translation>
    </message>
    <message>
        <source>渐变</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>生成的渐变背景</source>
        <translation>Erzeugter Verlaufshintergrund</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>使用照片作背景</source>
        <translation>Foto als Hintergrund verwenden</translation>
    </message>
    <message>
        <source>模糊</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>模糊当前图片作背景</source>
        <translation>Weichgezeichnete Kopie dieses Bildes als Hintergrund</translation>
    </message>
    <message>
        <source>未使用背景。下方的内边距 / 圆角 / 阴影仍可调整。</source>
        <translation>Kein Hintergrund. Abstand, Ecken und Schatten unten lassen sich weiterhin ändern.</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>照片</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>已选择照片 · 点击更换</source>
        <translation>Foto gewählt · zum Ändern klicken</translation>
    </message>
    <message>
        <source>上传照片</source>
        <translation>Foto hochladen</translation>
    </message>
    <message>
        <source>模糊程度</source>
        <translation>Weichzeichnung</translation>
    </message>
    <message>
        <source>轻度</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>深度</source>
        <translation>Stark</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>选择模糊背景图片</source>
        <translation>Bild für den weichgezeichneten Hintergrund wählen</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>比例</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>边距</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Eckenradius</translation>
    </message>
    <message>
        <source>阴影</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>内边距</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>B</translation>
    </message>
    <message>
        <source>高</source>
        <translation>H</translation>
    </message>
    <message>
        <source>随机配色</source>
        <translation>Zufällige Farben</translation>
    </message>
    <message>
        <source>重置全部</source>
        <translation>Alles zurücksetzen</translation>
    </message>
    <message>
        <source>选择背景照片</source>
        <translation>Hintergrundfoto wählen</translation>
    </message>
    <message>
        <source>图片主色</source>
        <translation>Bildfarben</translation>
    </message>
    <message>
        <source>配色</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>种子  %1</source>
        <translation>Startwert  %1</translation>
    </message>
    <message>
        <source>随机</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>无背景</source>
        <translation>Kein Hintergrund</translation>
    </message>
    <message>
        <source>自己</source>
        <translation>Selbst</translation>
    </message>
    <message>
        <source>用这张图自己（模糊后）当背景</source>
        <translation>Dieses Bild weichgezeichnet als Hintergrund verwenden</translation>
    </message>
    <message>
        <source>系统壁纸</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>把当前桌面壁纸作为背景</source>
        <translation>Aktuelles Desktop-Hintergrundbild verwenden</translation>
    </message>
    <message>
        <source>我的照片</source>
        <translation>Mein Foto</translation>
    </message>
    <message>
        <source>点击更换照片</source>
        <translation>Klicken, um das Foto zu ändern</translation>
    </message>
    <message>
        <source>选择一张自己的照片作为背景</source>
        <translation>Eigenes Foto als Hintergrund wählen</translation>
    </message>
    <message>
        <source>画面</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>更多设置</source>
        <translation>Weitere Einstellungen</translation>
    </message>
</context>
<context>
    <name>dravik::ui::BusyCard</name>
    <message>
        <source>已复制</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>复制链接</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>设置密码</source>
        <translation>Passwort festlegen</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Nicht kopiert</translation>
    </message>
</context>
<context>
    <name>dravik::ui::CaptureOverlay</name>
    <message>
        <source>%1 收在这里，点箭头展开，还可自行配置</source>
        <translation>%1 sind hier verstaut. Klicken Sie auf den Pfeil, um sie zu zeigen, oder passen Sie die Werkzeugleiste an.</translation>
    </message>
    <message>
        <source>长截图没有拼出内容，再次操作将输出当前选区</source>
        <translation>Die Scroll-Aufnahme hat nichts zusammengefügt; ein erneuter Versuch liefert die aktuelle Auswahl</translation>
    </message>
    <message>
        <source>请先框选要拼接的区域</source>
        <translation>Wählen Sie zuerst den Bereich zum Zusammenfügen</translation>
    </message>
    <message>
        <source>选区太小，长截图需要一块足够大的区域</source>
        <translation>Die Auswahl ist für eine Scroll-Aufnahme zu klein</translation>
    </message>
    <message>
        <source>没有拼出内容：滚动页面后再试</source>
        <translation>Noch nichts zusammengefügt: scrollen Sie die Seite und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Shift 切换 · C 复制</source>
        <translation>Shift Format · C Kopie</translation>
    </message>
    <message>
        <source>滚轮</source>
        <translation>Mausrad</translation>
    </message>
    <message>
        <source>调整粗细</source>
        <translation>Stärke ändern</translation>
    </message>
    <message>
        <source>Shift + 拖拽</source>
        <translation>Shift + Ziehen</translation>
    </message>
    <message>
        <source>保持正方形</source>
        <translation>Quadratisch halten</translation>
    </message>
    <message>
        <source>保持正圆</source>
        <translation>Kreisrund halten</translation>
    </message>
    <message>
        <source>起点到光标画直线</source>
        <translation>Gerade vom Start zum Zeiger</translation>
    </message>
    <message>
        <source>拖拽</source>
        <translation>Ziehen</translation>
    </message>
    <message>
        <source>框选范围，整块高亮</source>
        <translation>Bereich aufziehen und hervorheben</translation>
    </message>
    <message>
        <source>点击 / 拖动</source>
        <translation>Klicken / Ziehen</translation>
    </message>
    <message>
        <source>擦除碰到的标注</source>
        <translation>Berührte Anmerkungen löschen</translation>
    </message>
    <message>
        <source>点击</source>
        <translation>Klicken</translation>
    </message>
    <message>
        <source>添加序号</source>
        <translation>Nummer hinzufügen</translation>
    </message>
    <message>
        <source>给选中的序号输入文字</source>
        <translation>Text zur gewählten Nummer eingeben</translation>
    </message>
    <message>
        <source>调整字号</source>
        <translation>Schriftgröße ändern</translation>
    </message>
    <message>
        <source>框选要打码的区域</source>
        <translation>Zu verbergenden Bereich aufziehen</translation>
    </message>
    <message>
        <source>调整马赛克 / 模糊强度</source>
        <translation>Mosaik- / Weichzeichnungsstärke ändern</translation>
    </message>
    <message>
        <source>框选</source>
        <translation>Aufziehen</translation>
    </message>
    <message>
        <source>用周围背景覆盖遮住内容</source>
        <translation>Inhalt mit dem umgebenden Hintergrund überdecken</translation>
    </message>
    <message>
        <source>框选高亮区域，周围压暗</source>
        <translation>Bereich aufziehen; der Rest wird abgedunkelt</translation>
    </message>
    <message>
        <source>正方形 / 正圆</source>
        <translation>Quadrat / Kreis</translation>
    </message>
    <message>
        <source>输入文字</source>
        <translation>Text eingeben</translation>
    </message>
    <message>
        <source>在属性栏输入后立即出现水印</source>
        <translation>In der Eigenschaftenleiste tippen – das Wasserzeichen erscheint sofort</translation>
    </message>
    <message>
        <source>点击时间块</source>
        <translation>Zeitblock anklicken</translation>
    </message>
    <message>
        <source>插入当前时间（退格整块删除）</source>
        <translation>Aktuelle Zeit einfügen (Backspace löscht den ganzen Block)</translation>
    </message>
    <message>
        <source>调整透明度</source>
        <translation>Deckkraft ändern</translation>
    </message>
    <message>
        <source>Shift + 滚轮</source>
        <translation>Shift + Mausrad</translation>
    </message>
    <message>
        <source>调整大小</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>框选要放大的区域</source>
        <translation>Zu vergrößernden Bereich aufziehen</translation>
    </message>
    <message>
        <source>调整放大倍数</source>
        <translation>Zoom ändern</translation>
    </message>
    <message>
        <source>添加文字</source>
        <translation>Text hinzufügen</translation>
    </message>
    <message>
        <source>快速录制</source>
        <translation>Schnellaufnahme</translation>
    </message>
    <message>
        <source>光标 / 点击 / 按键录进画面，录完弹出保存框</source>
        <translation>Zeiger, Klicks und Tasten im Video; danach wird nach dem Speicherort gefragt</translation>
    </message>
    <message>
        <source>录制 GIF</source>
        <translation>GIF aufnehmen</translation>
    </message>
    <message>
        <source>同上，录完自动转成动图</source>
        <translation>Ebenso, danach als GIF</translation>
    </message>
    <message>
        <source>录制并编辑</source>
        <translation>Aufnehmen und bearbeiten</translation>
    </message>
    <message>
        <source>光标 / 按键不烧录进画面，录完进编辑页加特效</source>
        <translation>Zeiger und Tasten getrennt; danach öffnet sich der Editor für Effekte</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>调整录制范围</source>
        <translation>Aufnahmebereich anpassen</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>取消录屏</source>
        <translation>Bildschirmaufnahme abbrechen</translation>
    </message>
    <message>
        <source>拖拽文字</source>
        <translation>Über Text ziehen</translation>
    </message>
    <message>
        <source>像文本一样选中（可跨行）</source>
        <translation>Wie Text auswählen (auch über Zeilen)</translation>
    </message>
    <message>
        <source>点击文字</source>
        <translation>Text anklicken</translation>
    </message>
    <message>
        <source>选中整行（Ctrl / Shift 多选）</source>
        <translation>Ganze Zeile auswählen (Ctrl / Shift für mehrere)</translation>
    </message>
    <message>
        <source>复制所选文字（没选 = 全部）</source>
        <translation>Ausgewählten Text kopieren (ohne Auswahl alles)</translation>
    </message>
    <message>
        <source>关闭文字识别</source>
        <translation>Texterkennung schließen</translation>
    </message>
    <message>
        <source>取消截图</source>
        <translation>Aufnahme abbrechen</translation>
    </message>
    <message>
        <source>快速复制</source>
        <translation>Schnell kopieren</translation>
    </message>
    <message>
        <source>框选全屏</source>
        <translation>Ganzen Bildschirm auswählen</translation>
    </message>
    <message>
        <source>复制选区</source>
        <translation>Auswahl kopieren</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>Aufnahme speichern</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Anheften</translation>
    </message>
    <message>
        <source>上一个历史截图</source>
        <translation>Vorherige Aufnahme im Verlauf</translation>
    </message>
    <message>
        <source>下一个历史截图</source>
        <translation>Nächste Aufnahme im Verlauf</translation>
    </message>
    <message>
        <source>请先拖拽选定识别区域</source>
        <translation>Ziehen Sie zuerst den zu erkennenden Bereich auf</translation>
    </message>
    <message>
        <source>正在识别...</source>
        <translation>Wird erkannt…</translation>
    </message>
    <message>
        <source>文字识别失败，请重试</source>
        <translation>Texterkennung fehlgeschlagen. Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>未识别到文字，请重试</source>
        <translation>Kein Text gefunden. Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>已复制全部文字</source>
        <translation>Gesamter Text kopiert</translation>
    </message>
    <message>
        <source>已复制所选文字</source>
        <translation>Ausgewählter Text kopiert</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>Zwischenablage nicht beschreibbar – bitte erneut versuchen</translation>
    </message>
    <message>
        <source>现在滚动页面，滚完按 Enter</source>
        <translation>Jetzt die Seite scrollen, danach Enter drücken</translation>
    </message>
    <message>
        <source>有些行没能拼上：往回滚动，再慢一些</source>
        <translation>Zeilen gehen verloren: zurückscrollen, langsamer</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ColorBoard</name>
    <message>
        <source>十六进制颜色值（例如 F93442）</source>
        <translation>Hex-Farbwert (zum Beispiel F93442)</translation>
    </message>
    <message>
        <source>色板</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>恢复成默认的 10 个预设色（自己加的、删掉的、排过序的都还原）</source>
        <translation>Die 10 Standardfarben wiederherstellen (macht Hinzufügen, Entfernen und Umsortieren rückgängig)</translation>
    </message>
    <message>
        <source>色板是空的：点 ＋ 加入当前颜色，或点「重置」恢复默认。按住色块拖动可以调整顺序</source>
        <translation>Die Palette ist leer. Mit ＋ die aktuelle Farbe hinzufügen oder mit „Zurücksetzen“ die Standardfarben holen. Farben lassen sich per Ziehen umsortieren.</translation>
    </message>
</context>
<context>
    <name>dravik::ui::EditCanvas</name>
    <message>
        <source>裁切区域无效</source>
        <translation>Ungültiger Zuschnittbereich</translation>
    </message>
    <message>
        <source>裁剪完成</source>
        <translation>Zugeschnitten</translation>
    </message>
</context>
<context>
    <name>dravik::ui::EditHomeWindow</name>
    <message>
        <source>点击选择图片，或把图片拖到这里</source>
        <translation>Klicken, um ein Bild zu wählen, oder hierher ziehen</translation>
    </message>
    <message>
        <source>支持 PNG / JPG / WebP / BMP / GIF</source>
        <translation>PNG, JPG, WebP, BMP und GIF</translation>
    </message>
    <message>
        <source>图片编辑</source>
        <translation>Bildeditor</translation>
    </message>
    <message>
        <source>选一张图片开始：加背景、裁剪、拼接、标注，一次完成。</source>
        <translation>Wählen Sie ein Bild: Hintergrund, Zuschnitt, Zusammenfügen und Anmerkungen an einem Ort.</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source>从剪贴板打开</source>
        <translation>Aus Zwischenablage öffnen</translation>
    </message>
    <message>
        <source>最近的截图</source>
        <translation>Letzte Aufnahmen</translation>
    </message>
    <message>
        <source>查看全部</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>还没有截图历史。截一张图，它就会出现在这里。</source>
        <translation>Noch keine Aufnahmen. Machen Sie eine, dann erscheint sie hier.</translation>
    </message>
    <message>
        <source>查看全部（%1）</source>
        <translation>Alle anzeigen (%1)</translation>
    </message>
    <message>
        <source>%1（图像缺失）</source>
        <translation>%1 (Bild fehlt)</translation>
    </message>
    <message>
        <source>删除这条历史</source>
        <translation>Diesen Eintrag löschen</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>这张截图和它的文件会被删除，无法恢复。</source>
        <translation>Diese Aufnahme und ihre Datei werden gelöscht. Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Löschen fehlgeschlagen</translation>
    </message>
    <message>
        <source>这条历史没有删除，它可能已不存在，或文件无法写入。</source>
        <translation>Der Eintrag wurde nicht gelöscht. Er existiert vielleicht nicht mehr, oder seine Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>选择要编辑的图片</source>
        <translation>Zu bearbeitendes Bild auswählen</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</translation>
    </message>
</context>
<context>
    <name>dravik::ui::EditNoticeBar</name>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>dravik::ui::EditWindow</name>
    <message>
        <source>图片编辑</source>
        <translation>Bildeditor</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>适应窗口</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message>
        <source>展开侧边栏</source>
        <translation>Seitenleiste zeigen</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Anheften</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>收起侧边栏</source>
        <translation>Seitenleiste ausblenden</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>拼接</source>
        <translation>Zusammenfügen</translation>
    </message>
    <message>
        <source>标注</source>
        <translation>Beschriften</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>选择一个工具后，在这里调整它的样式。</source>
        <translation>Wählen Sie ein Werkzeug, um hier seinen Stil zu ändern.</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>比例</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>自由</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>原始</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>旋转与翻转</source>
        <translation>Drehen und spiegeln</translation>
    </message>
    <message>
        <source>向左旋转 90°</source>
        <translation>90° nach links drehen</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>旋转图片</source>
        <translation>Bild drehen</translation>
    </message>
    <message>
        <source>旋转需要先将背景和标注合成到图片上，合成后背景和标注将无法编辑。是否继续？</source>
        <translation>Beim Drehen werden Hintergrund und Anmerkungen ins Bild übernommen und sind danach nicht mehr bearbeitbar. Fortfahren?</translation>
    </message>
    <message>
        <source>镜像翻转</source>
        <translation>Bild spiegeln</translation>
    </message>
    <message>
        <source>翻转需要先将背景和标注合成到图片上，合成后背景和标注将无法编辑。是否继续？</source>
        <translation>Beim Spiegeln werden Hintergrund und Anmerkungen ins Bild übernommen und sind danach nicht mehr bearbeitbar. Fortfahren?</translation>
    </message>
    <message>
        <source>合并</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>留在拼接</source>
        <translation>Beim Zusammenfügen bleiben</translation>
    </message>
    <message>
        <source>先合并成一张图片</source>
        <translation>Erst zu einem Bild zusammenführen</translation>
    </message>
    <message>
        <source>裁剪和旋转要先把拼接的图片合并成一张图片，图片之间的空隙会变成透明。合并后就不能再单独调整每张图的位置和大小了。</source>
        <translation>Vor dem Zuschneiden und Drehen werden die zusammengefügten Bilder zu einem Bild zusammengeführt; Lücken werden transparent. Danach lassen sich die Bilder nicht mehr einzeln verschieben oder skalieren.</translation>
    </message>
    <message>
        <source>选择截图</source>
        <translation>Aufnahme wählen</translation>
    </message>
    <message>
        <source>导入图片</source>
        <translation>Bild importieren</translation>
    </message>
    <message>
        <source>自动吸附</source>
        <translation>Einrasten</translation>
    </message>
    <message>
        <source>拼合</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>拖入图片或点上面的按钮添加；拖动图片移动位置，拖四角缩放，点右上角 × 删除。</source>
        <translation>Bilder hierher ziehen oder über die Schaltflächen oben hinzufügen. Bild ziehen zum Verschieben, Ecken ziehen zum Skalieren, × zum Entfernen.</translation>
    </message>
    <message>
        <source>图片可以随时回到这里继续调整位置和大小，标注不会跟着动。裁剪和旋转前要先点「拼合」合成一张图片，空隙会变成透明。</source>
        <translation>Sie können jederzeit zurückkehren, um Bilder zu verschieben und zu skalieren; Anmerkungen bleiben an ihrem Platz. Vor dem Zuschneiden oder Drehen auf „Zusammenführen“ klicken; Lücken werden transparent.</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</translation>
    </message>
    <message numerus="yes">
        <source>已插入 %n 张</source>
        <translation>
            <numerusform>%n Bild eingefügt</numerusform>
            <numerusform>%n Bilder eingefügt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dravik::ui::FeedbackDialog</name>
    <message>
        <source>发送反馈</source>
        <translation>Feedback senden</translation>
    </message>
    <message>
        <source>告诉我们哪里不对，或者你想要什么。留下邮箱的话，我们会直接回复你。</source>
        <translation>Sagen Sie uns, was nicht stimmt oder was Sie sich wünschen. Mit Ihrer E-Mail-Adresse antworten wir Ihnen.</translation>
    </message>
    <message>
        <source>出了问题</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>功能建议</source>
        <translation>Vorschlag</translation>
    </message>
    <message>
        <source>其它咨询</source>
        <translation>Andere Frage</translation>
    </message>
    <message>
        <source>发生了什么？你期望的是什么？复现步骤越具体越好。</source>
        <translation>Was ist passiert, und was haben Sie erwartet? Je genauer die Schritte, desto besser.</translation>
    </message>
    <message>
        <source>联系邮箱（可选，用于回复你）</source>
        <translation>Ihre E-Mail-Adresse (optional, für unsere Antwort)</translation>
    </message>
    <message>
        <source>添加截图…</source>
        <translation>Aufnahme hinzufügen…</translation>
    </message>
    <message>
        <source>粘贴剪贴板里的图</source>
        <translation>Bild aus Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>附带环境信息</source>
        <translation>Systeminformationen anhängen</translation>
    </message>
    <message>
        <source>附带最近的运行日志（最多 500 KB）</source>
        <translation>Aktuelles Protokoll anhängen (bis 500 KB)</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>选择截图</source>
        <translation>Aufnahme wählen</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.webp *.bmp *.gif)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.webp *.bmp *.gif)</translation>
    </message>
    <message>
        <source>这张图读不出来：%1</source>
        <translation>Dieses Bild kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>剪贴板里没有图片。</source>
        <translation>Die Zwischenablage enthält kein Bild.</translation>
    </message>
    <message>
        <source>发送中…</source>
        <translation>Wird gesendet…</translation>
    </message>
    <message>
        <source>请多写几个字，让我们知道发生了什么。</source>
        <translation>Schreiben Sie bitte etwas mehr, damit wir wissen, was passiert ist.</translation>
    </message>
    <message>
        <source>邮箱格式不对（可以留空）。</source>
        <translation>Die E-Mail-Adresse ist ungültig (Sie können das Feld leer lassen).</translation>
    </message>
    <message>
        <source>反馈服务暂时不可用。</source>
        <translation>Der Feedback-Dienst ist gerade nicht verfügbar.</translation>
    </message>
    <message>
        <source>已收到，谢谢！反馈编号 %1。</source>
        <translation>Erhalten, danke! Feedback-Nummer %1.</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>最近发得有点频繁，请稍后再试（内容还在）。</source>
        <translation>Sie haben in letzter Zeit viel gesendet. Versuchen Sie es später erneut (Ihr Text bleibt erhalten).</translation>
    </message>
    <message>
        <source>网络出错了，内容还在，可以再试一次。</source>
        <translation>Netzwerkfehler. Ihr Text bleibt erhalten; versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>发送失败（%1），内容还在，可以再试一次。</source>
        <translation>Senden fehlgeschlagen (%1). Ihr Text bleibt erhalten; versuchen Sie es erneut.</translation>
    </message>
    <message numerus="yes">
        <source>
有 %n 个附件没传上去，文字内容已完整收到。</source>
        <translation>
            <numerusform>
%n Anhang wurde nicht hochgeladen; Ihre Nachricht ist vollständig angekommen.</numerusform>
            <numerusform>
%n Anhänge wurden nicht hochgeladen; Ihre Nachricht ist vollständig angekommen.</numerusform>
        </translation>
    </message>
    <message>
        <source>发送失败（%1），内容还在，可以再试一次，或发邮件到%2。</source>
        <translation>Senden fehlgeschlagen (%1). Ihr Text bleibt erhalten; versuchen Sie es erneut oder schreiben Sie an %2.</translation>
    </message>
    <message numerus="yes">
        <source>最多添加 %n 张截图。</source>
        <translation>
            <numerusform>Sie können bis zu %n Aufnahme hinzufügen.</numerusform>
            <numerusform>Sie können bis zu %n Aufnahmen hinzufügen.</numerusform>
        </translation>
    </message>
    <message>
        <source>没有配置在线服务，反馈发不出去（内容还在）。请把 DRAVIK_API_BASE 设为服务地址后重新启动。</source>
        <translation>Es ist kein Onlinedienst eingerichtet, daher kann das Feedback nicht gesendet werden (Ihr Text bleibt erhalten). Setzen Sie DRAVIK_API_BASE auf die Adresse des Dienstes und starten Sie neu.</translation>
    </message>
</context>
<context>
    <name>dravik::ui::FrameSource</name>
    <message>
        <source>读不到视频画面</source>
        <translation>Das Videobild lässt sich nicht lesen</translation>
    </message>
</context>
<context>
    <name>dravik::ui::HistoryWindow</name>
    <message>
        <source>无法读取图像</source>
        <translation>Bild nicht lesbar</translation>
    </message>
    <message>
        <source>无法读取这张截图的图像文件，它可能已损坏。</source>
        <translation>Die Bilddatei dieser Aufnahme ist nicht lesbar. Sie ist möglicherweise beschädigt.</translation>
    </message>
    <message>
        <source>无法读取这张截图的图像文件，它可能已损坏：%1
请从备份恢复这个文件，或删除这条记录。</source>
        <translation>Die Bilddatei dieser Aufnahme ist nicht lesbar. Sie ist möglicherweise beschädigt: %1
Stellen Sie die Datei aus einer Sicherung wieder her oder löschen Sie diesen Eintrag.</translation>
    </message>
    <message>
        <source>截图历史</source>
        <translation>Aufnahmeverlauf</translation>
    </message>
    <message>
        <source>占用 %1</source>
        <translation>%1 belegt</translation>
    </message>
    <message>
        <source>不到 1 MB</source>
        <translation>Unter 1 MB</translation>
    </message>
    <message>
        <source>文字索引 %1 / %2</source>
        <translation>Textindex %1 / %2</translation>
    </message>
    <message>
        <source>操作指南和录制工程会一并删除，无法恢复；你自己保存的视频 / GIF 文件不会被删除。</source>
        <translation>Schrittanleitungen und Aufnahmeprojekte werden ebenfalls gelöscht und lassen sich nicht wiederherstellen; selbst gespeicherte Video- und GIF-Dateien bleiben erhalten.</translation>
    </message>
    <message>
        <source>只删除历史记录和缩略图，视频 / GIF 文件本身不会被删除。</source>
        <translation>Nur der Verlaufseintrag und das Vorschaubild werden gelöscht; die Video- oder GIF-Datei bleibt erhalten.</translation>
    </message>
    <message>
        <source>原图和缩略图会一并删除，无法恢复。</source>
        <translation>Originalbild und Vorschaubild werden ebenfalls gelöscht und lassen sich nicht wiederherstellen.</translation>
    </message>
    <message>
        <source>确定删除这条截图历史吗？</source>
        <translation>Diesen Verlaufseintrag löschen?</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>删除截图历史</source>
        <translation>Aus dem Verlauf löschen</translation>
    </message>
    <message>
        <source>无法删除：历史记录没有写入磁盘，记录保持不变。</source>
        <translation>Löschen nicht möglich: Der Verlauf konnte nicht gespeichert werden, es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>无法写入：%1</source>
        <translation>Schreiben nicht möglich: %1</translation>
    </message>
    <message>
        <source>显示侧栏</source>
        <translation>Seitenleiste zeigen</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>缩略图大小</source>
        <translation>Vorschaugröße</translation>
    </message>
    <message>
        <source>排列方式</source>
        <translation>Anordnung</translation>
    </message>
    <message>
        <source>最新在前</source>
        <translation>Neueste zuerst</translation>
    </message>
    <message>
        <source>搜索：文字、#标签、app:应用</source>
        <translation>Suchen: Text, #Schlagwort, app:Name</translation>
    </message>
    <message>
        <source>最早在前</source>
        <translation>Älteste zuerst</translation>
    </message>
    <message>
        <source>历史</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>收起侧栏</source>
        <translation>Seitenleiste ausblenden</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>等高行</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>列表</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>返回网格（Esc）</source>
        <translation>Zurück zum Raster (Esc)</translation>
    </message>
    <message>
        <source>下载（另存为…）</source>
        <translation>Herunterladen (Speichern unter…)</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>上一张（←）</source>
        <translation>Zurück (←)</translation>
    </message>
    <message>
        <source>下一张（→）</source>
        <translation>Weiter (→)</translation>
    </message>
    <message>
        <source>信息面板</source>
        <translation>Infobereich</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>拖拽</source>
        <translation>Ziehen</translation>
    </message>
    <message>
        <source>按住拖到其它应用或文件管理器里</source>
        <translation>In eine andere App oder den Dateimanager ziehen</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Anheften</translation>
    </message>
    <message>
        <source>分享…</source>
        <translation>Teilen…</translation>
    </message>
    <message>
        <source>复制图片</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>上传到云并复制链接</source>
        <translation>Hochladen und Link kopieren</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>添加备注（可用于搜索）</source>
        <translation>Notiz hinzufügen (durchsuchbar)</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <source>＋ 添加标签</source>
        <translation>＋ Schlagwort</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>分享记录</source>
        <translation>Freigaben</translation>
    </message>
    <message>
        <source>图中文字</source>
        <translation>Text im Bild</translation>
    </message>
    <message>
        <source>复制文字</source>
        <translation>Text kopieren</translation>
    </message>
    <message>
        <source>没有识别到文字</source>
        <translation>Kein Text gefunden</translation>
    </message>
    <message>
        <source>还没有历史记录。截图、录屏或录制指南之后，它们会出现在这里。
也可以把图片拖进来导入。</source>
        <translation>Noch kein Verlauf. Ihre Aufnahmen, Bildschirmaufnahmen und Schrittanleitungen erscheinen hier.
Sie können auch Bilder hierher ziehen, um sie zu importieren.</translation>
    </message>
    <message>
        <source>没有符合条件的记录。</source>
        <translation>Keine Treffer.</translation>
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
        <translation>Heute</translation>
    </message>
    <message>
        <source>昨天</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>%1 · %2 张</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>加标签</source>
        <translation>Verschlagworten</translation>
    </message>
    <message>
        <source>分享</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>取消选择</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>添加标签</source>
        <translation>Schlagwort hinzufügen</translation>
    </message>
    <message>
        <source>取消收藏</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>已上传</source>
        <translation>Hochgeladen</translation>
    </message>
    <message>
        <source>未上传</source>
        <translation>Nicht hochgeladen</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>指南</source>
        <translation>Anleitungen</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>近 7 天</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>近 30 天</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>重命名标签…</source>
        <translation>Schlagwort umbenennen…</translation>
    </message>
    <message>
        <source>删除标签</source>
        <translation>Schlagwort löschen</translation>
    </message>
    <message>
        <source>重命名标签</source>
        <translation>Schlagwort umbenennen</translation>
    </message>
    <message>
        <source>把标签「%1」改名为（改成已有的标签名 = 合并）：</source>
        <translation>Schlagwort „%1“ umbenennen in (ein vorhandener Name führt beide zusammen):</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>从所有截图上移除标签「%1」吗？

截图本身不会被删除。</source>
        <translation>Schlagwort „%1“ von allen Aufnahmen entfernen?

Die Aufnahmen selbst bleiben erhalten.</translation>
    </message>
    <message>
        <source>分享记录 · %1</source>
        <translation>Freigaben · %1</translation>
    </message>
    <message>
        <source>已复制 ✓</source>
        <translation>Kopiert ✓</translation>
    </message>
    <message>
        <source>点击复制链接</source>
        <translation>Klicken, um den Link zu kopieren</translation>
    </message>
    <message>
        <source>永久</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source>%1 过期</source>
        <translation>Am %1 abgelaufen</translation>
    </message>
    <message>
        <source>%1 到期</source>
        <translation>Läuft am %1 ab</translation>
    </message>
    <message>
        <source>有密码</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>被举报</source>
        <translation>Gemeldet</translation>
    </message>
    <message>
        <source>重命名云端文件…</source>
        <translation>Cloud-Datei umbenennen…</translation>
    </message>
    <message>
        <source>重命名云端文件</source>
        <translation>Cloud-Datei umbenennen</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>复制链接</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>链接设置…</source>
        <translation>Link-Einstellungen…</translation>
    </message>
    <message>
        <source>作废链接…</source>
        <translation>Link deaktivieren…</translation>
    </message>
    <message>
        <source>作废链接</source>
        <translation>Link deaktivieren</translation>
    </message>
    <message>
        <source>作废这条链接？访客将无法再打开，云端文件仍保留。</source>
        <translation>Diesen Link deaktivieren? Besucher können ihn nicht mehr öffnen; die Datei bleibt in Ihrem Cloud-Speicher.</translation>
    </message>
    <message>
        <source>作废</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>从云端删除…</source>
        <translation>Aus der Cloud löschen…</translation>
    </message>
    <message>
        <source>从云端删除</source>
        <translation>Aus der Cloud löschen</translation>
    </message>
    <message>
        <source>从云端删除这个文件？链接会立即失效，本机历史记录仍保留。</source>
        <translation>Diese Datei aus der Cloud löschen? Der Link funktioniert sofort nicht mehr; der Verlaufseintrag auf diesem Computer bleibt.</translation>
    </message>
    <message>
        <source>移除记录</source>
        <translation>Eintrag entfernen</translation>
    </message>
    <message>
        <source>收起更早的记录</source>
        <translation>Ältere Einträge ausblenden</translation>
    </message>
    <message>
        <source>步骤</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>时长</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>窗口</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>上传到云并复制链接（内容没变就直接复制已有链接）</source>
        <translation>Hochladen und Link kopieren (kopiert den vorhandenen Link, wenn sich nichts geändert hat)</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>Erkennung fehlgeschlagen</translation>
    </message>
    <message>
        <source>正在识别…</source>
        <translation>Wird erkannt…</translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <source>在视频编辑页中打开</source>
        <translation>Im Videoeditor öffnen</translation>
    </message>
    <message>
        <source>在指南编辑页中打开</source>
        <translation>Im Anleitungseditor öffnen</translation>
    </message>
    <message>
        <source>图像缺失</source>
        <translation>Bild fehlt</translation>
    </message>
    <message>
        <source>已封禁</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>复核中</source>
        <translation>In Prüfung</translation>
    </message>
    <message>
        <source>已从云端删除</source>
        <translation>Aus der Cloud gelöscht</translation>
    </message>
    <message>
        <source>已作废</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>已过期</source>
        <translation>Abgelaufen</translation>
    </message>
    <message>
        <source>有效</source>
        <translation>Aktiv</translation>
    </message>
    <message numerus="yes">
        <source>确定删除选中的 %n 条截图历史吗？</source>
        <translation>
            <numerusform>Den ausgewählten Verlaufseintrag löschen?</numerusform>
            <numerusform>Die %n ausgewählten Verlaufseinträge löschen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>给选中的 %n 张截图添加标签：</source>
        <translation>
            <numerusform>Schlagwort für die ausgewählte Aufnahme:</numerusform>
            <numerusform>Schlagwort für die %n ausgewählten Aufnahmen:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已选 %n 项</source>
        <translation>
            <numerusform>%n ausgewählt</numerusform>
            <numerusform>%n ausgewählt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>显示更早的 %n 条</source>
        <translation>
            <numerusform>%n älteren anzeigen</numerusform>
            <numerusform>%n ältere anzeigen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 步</source>
        <translation>
            <numerusform>%n Schritt</numerusform>
            <numerusform>%n Schritte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个字符</source>
        <translation>
            <numerusform>%n Zeichen</numerusform>
            <numerusform>%n Zeichen</numerusform>
        </translation>
    </message>
    <message>
        <source>在文件夹中显示</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>这台电脑上没有能打开文件夹的程序。请安装一个文件管理器（例如 Thunar、PCManFM 或 Nautilus）。文件位于：%1</source>
        <translation>Auf diesem Computer gibt es kein Programm, das Ordner öffnen kann. Installieren Sie einen Dateimanager (etwa Thunar, PCManFM oder Nautilus). Die Datei liegt unter: %1</translation>
    </message>
    <message>
        <source>找不到这个文件：%1</source>
        <translation>Diese Datei wurde nicht gefunden: %1</translation>
    </message>
    <message>
        <source>无法复制文字</source>
        <translation>Text nicht kopiert</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>Zwischenablage nicht beschreibbar – bitte erneut versuchen</translation>
    </message>
</context>
<context>
    <name>dravik::ui::LongCaptureToolbar</name>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Anheften</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>dravik::ui::MediaPreview</name>
    <message>
        <source>播放</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>视频文件缺失</source>
        <translation>Videodatei fehlt</translation>
    </message>
    <message>
        <source>无法读取这个视频</source>
        <translation>Dieses Video kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>GIF 文件缺失</source>
        <translation>GIF-Datei fehlt</translation>
    </message>
    <message>
        <source>无法读取这个 GIF</source>
        <translation>Dieses GIF kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>操作指南缺失或已损坏</source>
        <translation>Schrittanleitung fehlt oder ist beschädigt</translation>
    </message>
    <message>
        <source>（未命名）</source>
        <translation>(Unbenannt)</translation>
    </message>
    <message>
        <source>这份操作指南里还没有可见的步骤</source>
        <translation>Diese Schrittanleitung hat noch keine sichtbaren Schritte</translation>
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
        <translation>Weitere Farben / meine Farben</translation>
    </message>
</context>
<context>
    <name>dravik::ui::OcrPanel</name>
    <message>
        <source>文字识别</source>
        <translation>Texterkennung</translation>
    </message>
    <message>
        <source>关闭文字识别（Esc）</source>
        <translation>Texterkennung schließen (Esc)</translation>
    </message>
    <message>
        <source>复制全部</source>
        <translation>Alles kopieren</translation>
    </message>
    <message numerus="yes">
        <source>%n 行</source>
        <translation>
            <numerusform>%n Zeile</numerusform>
            <numerusform>%n Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>复制所选（%n 行）</source>
        <translation>
            <numerusform>Auswahl kopieren (%n Zeile)</numerusform>
            <numerusform>Auswahl kopieren (%n Zeilen)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dravik::ui::PinWindow</name>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>打开标注工具…</source>
        <translation>Beschriften…</translation>
    </message>
    <message>
        <source>复制图片</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>上传到云</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>复制所选文字</source>
        <translation>Ausgewählten Text kopieren</translation>
    </message>
    <message>
        <source>退出文字选择</source>
        <translation>Textauswahl beenden</translation>
    </message>
    <message>
        <source>提取文字</source>
        <translation>Text erkennen</translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <source>解除锁定</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>锁定</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>阴影</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Eckenradius</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>点击穿透</source>
        <translation>Klicks durchlassen</translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation>Text wird erkannt…</translation>
    </message>
    <message>
        <source>文字识别失败</source>
        <translation>Texterkennung fehlgeschlagen</translation>
    </message>
    <message>
        <source>没有识别到文字</source>
        <translation>Kein Text gefunden</translation>
    </message>
    <message>
        <source>拖动选取文字 · %1 复制 · Esc 退出</source>
        <translation>Ziehen wählt Text · %1 kopiert · Esc beendet</translation>
    </message>
    <message>
        <source>已复制所选文字</source>
        <translation>Ausgewählter Text kopiert</translation>
    </message>
    <message>
        <source>已复制全部文字</source>
        <translation>Gesamter Text kopiert</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>Zwischenablage nicht beschreibbar – bitte erneut versuchen</translation>
    </message>
</context>
<context>
    <name>dravik::ui::RecordPanel</name>
    <message>
        <source>摄像头</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>系统音频</source>
        <translation>Systemton</translation>
    </message>
    <message>
        <source>点击效果</source>
        <translation>Klickeffekt</translation>
    </message>
    <message>
        <source>按键效果</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>快速录制</source>
        <translation>Schnellaufnahme</translation>
    </message>
    <message>
        <source>录制 GIF</source>
        <translation>GIF aufnehmen</translation>
    </message>
    <message>
        <source>录制并编辑</source>
        <translation>Aufnehmen und bearbeiten</translation>
    </message>
    <message>
        <source>声音服务（PulseAudio）没有运行，录不到声音。启动它后重新打开录屏面板。</source>
        <translation>Der Sounddienst (PulseAudio) läuft nicht, daher kann kein Ton aufgenommen werden. Starten Sie ihn und öffnen Sie das Aufnahmefeld erneut.</translation>
    </message>
    <message>
        <source>没有找到麦克风：请接入麦克风，并在声音设置里把它选为输入设备。</source>
        <translation>Kein Mikrofon gefunden: Schließen Sie ein Mikrofon an und wählen Sie es in den Toneinstellungen als Eingabegerät.</translation>
    </message>
    <message>
        <source>没有可用的播放设备，录不到系统声音：请在声音设置里选择一个输出设备。</source>
        <translation>Kein Wiedergabegerät verfügbar, daher kann kein Systemton aufgenommen werden: Wählen Sie in den Toneinstellungen ein Ausgabegerät.</translation>
    </message>
</context>
<context>
    <name>dravik::ui::RecordToolbar</name>
    <message>
        <source>丢弃当前录制内容，重新开始？</source>
        <translation>Diese Aufnahme verwerfen und neu beginnen?</translation>
    </message>
    <message>
        <source>重新开始</source>
        <translation>Neu beginnen</translation>
    </message>
    <message>
        <source>结束录制并保存？</source>
        <translation>Aufnahme beenden und speichern?</translation>
    </message>
    <message>
        <source>终止</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>删除本次录制？无法恢复。</source>
        <translation>Diese Aufnahme löschen? Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>快速</source>
        <translation>Schnell</translation>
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
        <translation>Dravik-Einstellungen</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Anheften</translation>
    </message>
    <message>
        <source>录屏</source>
        <translation>Videoaufnahme</translation>
    </message>
    <message>
        <source>指南</source>
        <translation>Anleitungen</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>账号与授权</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>未登录</source>
        <translation>Nicht angemeldet</translation>
    </message>
    <message>
        <source>登录账号后即可使用云空间。</source>
        <translation>Melden Sie sich an, um Ihren Cloud-Speicher zu nutzen.</translation>
    </message>
    <message>
        <source>登录账号</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>使用云空间需要登录</source>
        <translation>Für den Cloud-Speicher anmelden</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>在浏览器中登录</source>
        <translation>Im Browser anmelden</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>账号网页</source>
        <translation>Kontoseite</translation>
    </message>
    <message>
        <source>在网页上修改昵称和头像，管理云空间里的上传。</source>
        <translation>Ändern Sie Spitzname und Profilbild im Web und verwalten Sie Ihre Uploads.</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>云空间</source>
        <translation>Cloud-Speicher</translation>
    </message>
    <message>
        <source>1 天</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>7 天</source>
        <translation>7 Tage</translation>
    </message>
    <message>
        <source>30 天</source>
        <translation>30 Tage</translation>
    </message>
    <message>
        <source>永久</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source>分享链接有效期</source>
        <translation>Gültigkeit von Freigabelinks</translation>
    </message>
    <message>
        <source>新分享链接多久后失效。</source>
        <translation>Wie lange neue Freigabelinks gültig bleiben.</translation>
    </message>
    <message>
        <source>在浏览器里完成登录。确认码：%1</source>
        <translation>Schließen Sie die Anmeldung im Browser ab. Code: %1</translation>
    </message>
    <message>
        <source>刷新中…</source>
        <translation>Wird aktualisiert…</translation>
    </message>
    <message>
        <source>已刷新</source>
        <translation>Aktualisiert</translation>
    </message>
    <message>
        <source>删除账号</source>
        <translation>Konto löschen</translation>
    </message>
    <message>
        <source>官网</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>帮助与常见问题</source>
        <translation>Hilfe und FAQ</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>服务条款</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>反馈邮箱</source>
        <translation>Support-E-Mail</translation>
    </message>
    <message>
        <source>已复制 %1</source>
        <translation>%1 kopiert</translation>
    </message>
    <message>
        <source>发送反馈…</source>
        <translation>Feedback senden…</translation>
    </message>
    <message>
        <source>意见与问题</source>
        <translation>Fragen und Vorschläge</translation>
    </message>
    <message>
        <source>写下问题或建议，可附截图；留邮箱我们会回复</source>
        <translation>Beschreiben Sie ein Problem oder eine Idee, gern mit Aufnahmen; mit E-Mail-Adresse antworten wir</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message>
        <source>当前版本 v%1</source>
        <translation>Aktuelle Version v%1</translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation>Automatisch nach Updates suchen</translation>
    </message>
    <message>
        <source>框选区域并标注。</source>
        <translation>Bereich auswählen und beschriften.</translation>
    </message>
    <message>
        <source>长截图</source>
        <translation>Scroll-Aufnahme</translation>
    </message>
    <message>
        <source>框选后自动滚动拼接。</source>
        <translation>Auswählen, dann scrollen und zusammenfügen.</translation>
    </message>
    <message>
        <source>开始 / 停止录屏。</source>
        <translation>Bildschirmaufnahme starten / beenden.</translation>
    </message>
    <message>
        <source>录制指南</source>
        <translation>Schrittanleitung aufnehmen</translation>
    </message>
    <message>
        <source>开始 / 结束录制指南。</source>
        <translation>Schrittanleitung starten / beenden.</translation>
    </message>
    <message>
        <source>贴图剪贴板</source>
        <translation>Zwischenablage anheften</translation>
    </message>
    <message>
        <source>贴剪贴板里的图片。</source>
        <translation>Heftet das Bild aus der Zwischenablage an.</translation>
    </message>
    <message>
        <source>截图历史</source>
        <translation>Aufnahmeverlauf</translation>
    </message>
    <message>
        <source>打开截图历史。</source>
        <translation>Öffnet den Aufnahmeverlauf.</translation>
    </message>
    <message>
        <source>图片编辑</source>
        <translation>Bildeditor</translation>
    </message>
    <message>
        <source>打开图片编辑。</source>
        <translation>Öffnet den Bildeditor.</translation>
    </message>
    <message>
        <source>文字识别</source>
        <translation>Texterkennung</translation>
    </message>
    <message>
        <source>框选后自动识别文字。</source>
        <translation>Bereich auswählen, um den Text zu erkennen.</translation>
    </message>
    <message>
        <source>停止录屏（可选）</source>
        <translation>Bildschirmaufnahme beenden (optional)</translation>
    </message>
    <message>
        <source>可选，通常再按「录屏」键即可停止。</source>
        <translation>Optional; die Aufnahmetaste beendet sie ebenfalls.</translation>
    </message>
    <message>
        <source>框选全屏</source>
        <translation>Ganzen Bildschirm auswählen</translation>
    </message>
    <message>
        <source>复制选区</source>
        <translation>Auswahl kopieren</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>Aufnahme speichern</translation>
    </message>
    <message>
        <source>上一个历史</source>
        <translation>Zurück im Verlauf</translation>
    </message>
    <message>
        <source>下一个历史</source>
        <translation>Weiter im Verlauf</translation>
    </message>
    <message>
        <source>恢复默认快捷键</source>
        <translation>Standard-Tastenkürzel wiederherstellen</translation>
    </message>
    <message>
        <source>全局快捷键</source>
        <translation>Globale Tastenkürzel</translation>
    </message>
    <message>
        <source>截图界面快捷键</source>
        <translation>Tastenkürzel beim Aufnehmen</translation>
    </message>
    <message>
        <source>全局快捷键会拦截其它应用里的同一组合。</source>
        <translation>Globale Tastenkürzel haben Vorrang vor derselben Kombination in anderen Programmen.</translation>
    </message>
    <message>
        <source>与「%1」冲突</source>
        <translation>Kollidiert mit „%1“</translation>
    </message>
    <message>
        <source>登录时自动启动</source>
        <translation>Bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>登录后在系统托盘运行。</source>
        <translation>Läuft nach der Anmeldung im Systemabschnitt der Kontrollleiste.</translation>
    </message>
    <message>
        <source>设置失败：%1</source>
        <translation>Konnte nicht geändert werden: %1</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>System</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>向上滚 = 变大</source>
        <translation>Nach oben scrollen = größer</translation>
    </message>
    <message>
        <source>向下滚 = 变大</source>
        <translation>Nach unten scrollen = größer</translation>
    </message>
    <message>
        <source>滚轮缩放方向</source>
        <translation>Zoomrichtung des Mausrads</translation>
    </message>
    <message>
        <source>缩放、调粗细 / 字号都按这个方向</source>
        <translation>Gilt für Zoom, Strichstärke und Schriftgröße</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>外观与语言</source>
        <translation>Darstellung und Sprache</translation>
    </message>
    <message>
        <source>一键开启全部</source>
        <translation>Alle erlauben</translation>
    </message>
    <message>
        <source>系统权限</source>
        <translation>Systemberechtigungen</translation>
    </message>
    <message>
        <source>屏幕录制</source>
        <translation>Bildschirmaufnahme</translation>
    </message>
    <message>
        <source>截图和录屏必需，授权后需重启。</source>
        <translation>Für Aufnahmen nötig; nach dem Erlauben neu starten.</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>Bedienungshilfen</translation>
    </message>
    <message>
        <source>识别窗口内的按钮（可选）。</source>
        <translation>Erkennt Schaltflächen in Fenstern (optional).</translation>
    </message>
    <message>
        <source>输入监控</source>
        <translation>Eingabeüberwachung</translation>
    </message>
    <message>
        <source>录屏时记录鼠标和按键（可选）。</source>
        <translation>Zeichnet beim Aufnehmen Maus und Tasten auf (optional).</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>录入麦克风声音（可选）。</source>
        <translation>Nimmt das Mikrofon auf (optional).</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>画中画摄像头（可选）。</source>
        <translation>Kamera als Bild-im-Bild (optional).</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>Erlaubt</translation>
    </message>
    <message>
        <source>未授权</source>
        <translation>Nicht erlaubt</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Erlauben</translation>
    </message>
    <message>
        <source>去系统设置</source>
        <translation>Systemeinstellungen öffnen</translation>
    </message>
    <message>
        <source>已全部授权</source>
        <translation>Alles erlaubt</translation>
    </message>
    <message>
        <source>自动识别窗口</source>
        <translation>Fenster erkennen</translation>
    </message>
    <message>
        <source>悬停即框住窗口，点一下采纳。</source>
        <translation>Darauf zeigen rahmt ein Fenster ein, ein Klick übernimmt es.</translation>
    </message>
    <message>
        <source>去授权</source>
        <translation>Erlauben</translation>
    </message>
    <message>
        <source>识别窗口里的按钮 / 输入框</source>
        <translation>Schaltflächen / Felder in Fenstern erkennen</translation>
    </message>
    <message>
        <source>需要「辅助功能」权限。</source>
        <translation>Braucht die Bedienungshilfen.</translation>
    </message>
    <message>
        <source>显示像素放大镜</source>
        <translation>Pixel-Lupe anzeigen</translation>
    </message>
    <message>
        <source>显示取色面板</source>
        <translation>Farbanzeige einblenden</translation>
    </message>
    <message>
        <source>Shift 切换格式，C 复制。</source>
        <translation>Shift wechselt das Format, C kopiert.</translation>
    </message>
    <message>
        <source>取色格式</source>
        <translation>Farbformat</translation>
    </message>
    <message>
        <source>截图中包含鼠标指针</source>
        <translation>Mauszeiger mit aufnehmen</translation>
    </message>
    <message>
        <source>显示操作提示</source>
        <translation>Hinweise anzeigen</translation>
    </message>
    <message>
        <source>工具条显示文字</source>
        <translation>Text in der Werkzeugleiste</translation>
    </message>
    <message>
        <source>记录截图历史</source>
        <translation>Aufnahmeverlauf führen</translation>
    </message>
    <message>
        <source>截图时按 , 和 . 翻看。</source>
        <translation>Beim Aufnehmen mit , und . blättern.</translation>
    </message>
    <message>
        <source>记录截图所在网页的网址</source>
        <translation>Adresse der Webseite speichern</translation>
    </message>
    <message>
        <source>给截图历史建立文字索引</source>
        <translation>Text im Aufnahmeverlauf indizieren</translation>
    </message>
    <message>
        <source>识别历史截图里的文字，支持搜索。</source>
        <translation>Erkennt Text in früheren Aufnahmen für die Suche.</translation>
    </message>
    <message>
        <source>90 天</source>
        <translation>90 Tage</translation>
    </message>
    <message>
        <source>1 年</source>
        <translation>1 Jahr</translation>
    </message>
    <message>
        <source>历史保留时间</source>
        <translation>Verlauf aufbewahren für</translation>
    </message>
    <message>
        <source>收藏和带标签的不清理。</source>
        <translation>Favoriten und verschlagwortete Aufnahmen bleiben erhalten.</translation>
    </message>
    <message>
        <source>不限制</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source>历史容量上限</source>
        <translation>Maximale Verlaufsgröße</translation>
    </message>
    <message>
        <source>智能识别</source>
        <translation>Intelligente Erkennung</translation>
    </message>
    <message>
        <source>放大镜与取色</source>
        <translation>Lupe und Farben</translation>
    </message>
    <message>
        <source>截图与历史</source>
        <translation>Aufnahme und Verlauf</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>贴图初始透明度</source>
        <translation>Anfängliche Deckkraft von Pins</translation>
    </message>
    <message>
        <source>Ctrl + 滚轮可随时调整。</source>
        <translation>Ctrl + Mausrad ändert sie jederzeit.</translation>
    </message>
    <message>
        <source>新贴图默认点击穿透</source>
        <translation>Neue Pins lassen Klicks durch</translation>
    </message>
    <message>
        <source>可在系统托盘图标里取消穿透。</source>
        <translation>Über das Symbol in der Kontrollleiste abschaltbar.</translation>
    </message>
    <message>
        <source>录制系统声音</source>
        <translation>Systemton aufnehmen</translation>
    </message>
    <message>
        <source>录屏面板里的默认值。</source>
        <translation>Voreinstellung im Aufnahmefeld.</translation>
    </message>
    <message>
        <source>点击效果</source>
        <translation>Klickeffekt</translation>
    </message>
    <message>
        <source>点击处显示涟漪。</source>
        <translation>Zeigt eine Welle, wo Sie klicken.</translation>
    </message>
    <message>
        <source>按键提示</source>
        <translation>Tastenanzeige</translation>
    </message>
    <message>
        <source>显示按下的键。</source>
        <translation>Zeigt die gedrückten Tasten.</translation>
    </message>
    <message>
        <source>默认开关</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>麦克风和摄像头在录屏面板里按需开启，首次使用时才会请求权限。</source>
        <translation>Mikrofon und Kamera werden im Aufnahmefeld eingeschaltet; die Berechtigung wird bei der ersten Nutzung abgefragt.</translation>
    </message>
    <message>
        <source>录完自动打开编辑页</source>
        <translation>Danach den Editor öffnen</translation>
    </message>
    <message>
        <source>在点击处标出红圈</source>
        <translation>Klicks mit rotem Kreis markieren</translation>
    </message>
    <message>
        <source>每一步自动加一个标记，可在编辑页修改。</source>
        <translation>Jeder Schritt erhält eine Markierung, die Sie im Editor ändern können.</translation>
    </message>
    <message>
        <source>按键触发</source>
        <translation>Auslösetaste</translation>
    </message>
    <message>
        <source>按下这个键时也记一步；清空则只记点击。</source>
        <translation>Diese Taste zeichnet ebenfalls einen Schritt auf; leer lassen, um nur Klicks aufzuzeichnen.</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>星期</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <source>时</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>上午 / 下午</source>
        <translation>AM / PM</translation>
    </message>
    <message>
        <source>窗口标题</source>
        <translation>Fenstertitel</translation>
    </message>
    <message>
        <source>其它</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>应用名</source>
        <translation>App-Name</translation>
    </message>
    <message>
        <source>随机字符</source>
        <translation>Zufallszeichen</translation>
    </message>
    <message>
        <source>自增序号</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>未指定：每次保存时询问位置</source>
        <translation>Nicht festgelegt: jedes Mal fragen</translation>
    </message>
    <message>
        <source>选择…</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <source>保存位置</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>直接保存到上面的位置</source>
        <translation>Direkt in diesen Ordner speichern</translation>
    </message>
    <message>
        <source>需先指定文件夹；关闭后每次询问位置。</source>
        <translation>Braucht einen Ordner; ausgeschaltet wird jedes Mal gefragt.</translation>
    </message>
    <message>
        <source>插入变量</source>
        <translation>Variable einfügen</translation>
    </message>
    <message>
        <source>文件名格式</source>
        <translation>Dateinamenformat</translation>
    </message>
    <message>
        <source>点「插入变量」添加。</source>
        <translation>Mit „Variable einfügen“ hinzufügen.</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>文件名使用 UTC 时间</source>
        <translation>UTC in Dateinamen verwenden</translation>
    </message>
    <message>
        <source>高分屏截图文件名加 @2x</source>
        <translation>@2x an Namen von HiDPI-Aufnahmen anhängen</translation>
    </message>
    <message>
        <source>图片格式</source>
        <translation>Bildformat</translation>
    </message>
    <message>
        <source>高分屏截图缩放到 1x</source>
        <translation>HiDPI-Aufnahmen auf 1x skalieren</translation>
    </message>
    <message>
        <source>给截图加 1px 边框</source>
        <translation>1-px-Rahmen hinzufügen</translation>
    </message>
    <message>
        <source>仅图像</source>
        <translation>Nur Bild</translation>
    </message>
    <message>
        <source>图像 + 文件</source>
        <translation>Bild + Datei</translation>
    </message>
    <message>
        <source>仅文件</source>
        <translation>Nur Datei</translation>
    </message>
    <message>
        <source>复制到剪贴板的形式</source>
        <translation>In die Zwischenablage als</translation>
    </message>
    <message>
        <source>带文件适合粘贴到聊天 / 文件管理器。</source>
        <translation>Mit Datei zum Einfügen in Chats oder den Dateimanager.</translation>
    </message>
    <message>
        <source>文件命名</source>
        <translation>Dateibenennung</translation>
    </message>
    <message>
        <source>输出</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>选择保存目录</source>
        <translation>Speicherordner wählen</translation>
    </message>
    <message>
        <source>示例窗口</source>
        <translation>Beispielfenster</translation>
    </message>
    <message>
        <source>示例应用</source>
        <translation>Beispiel-App</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>Zwischenablage nicht beschreibbar – bitte erneut versuchen</translation>
    </message>
    <message>
        <source>复制地址</source>
        <translation>Adresse kopieren</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请选中地址后手动复制。</source>
        <translation>Die Zwischenablage lässt sich nicht beschreiben. Markieren Sie die Adresse und kopieren Sie sie selbst.</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>浏览器没有打开？请在浏览器中打开这个地址：</source>
        <translation>Kein Browser geöffnet? Öffnen Sie diese Adresse im Browser:</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ShareSettingsDialog</name>
    <message>
        <source>不变</source>
        <translation>Unverändert</translation>
    </message>
    <message>
        <source>保持当前有效期不变</source>
        <translation>Aktuelles Ablaufdatum behalten</translation>
    </message>
    <message>
        <source>1 天</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>1 天后到期</source>
        <translation>Läuft in 1 Tag ab</translation>
    </message>
    <message>
        <source>7 天</source>
        <translation>7 Tage</translation>
    </message>
    <message>
        <source>7 天后到期</source>
        <translation>Läuft in 7 Tagen ab</translation>
    </message>
    <message>
        <source>30 天</source>
        <translation>30 Tage</translation>
    </message>
    <message>
        <source>30 天后到期</source>
        <translation>Läuft in 30 Tagen ab</translation>
    </message>
    <message>
        <source>90 天</source>
        <translation>90 Tage</translation>
    </message>
    <message>
        <source>90 天后到期</source>
        <translation>Läuft in 90 Tagen ab</translation>
    </message>
    <message>
        <source>永久</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source>永不过期</source>
        <translation>Läuft nie ab</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>指定到期日期</source>
        <translation>Ablaufdatum wählen</translation>
    </message>
    <message>
        <source>链接设置</source>
        <translation>Link-Einstellungen</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>有效期</source>
        <translation>Ablauf</translation>
    </message>
    <message>
        <source>当前：%1</source>
        <translation>Derzeit: %1</translation>
    </message>
    <message>
        <source>访问密码</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>当前：已设置</source>
        <translation>Derzeit: festgelegt</translation>
    </message>
    <message>
        <source>当前：未设置</source>
        <translation>Derzeit: keines</translation>
    </message>
    <message>
        <source>输入新密码以修改</source>
        <translation>Neues Passwort eingeben, um es zu ändern</translation>
    </message>
    <message>
        <source>设置访问密码</source>
        <translation>Passwort festlegen</translation>
    </message>
    <message>
        <source>显示 / 隐藏密码</source>
        <translation>Passwort zeigen / verbergen</translation>
    </message>
    <message>
        <source>留空则保持原密码；输入新密码即可修改</source>
        <translation>Leer lassen, um das Passwort zu behalten; ein neues eingeben, um es zu ändern</translation>
    </message>
    <message>
        <source>可选 · 4–64 个字符，访客需输入密码才能查看</source>
        <translation>Optional · 4–64 Zeichen; Besucher müssen es zum Ansehen eingeben</translation>
    </message>
    <message>
        <source>移除密码（任何人都能打开链接）</source>
        <translation>Passwort entfernen (jeder mit dem Link kann öffnen)</translation>
    </message>
    <message>
        <source>让链接立即失效</source>
        <translation>Link jetzt deaktivieren</translation>
    </message>
    <message>
        <source>访客将无法再打开，云端文件仍保留</source>
        <translation>Besucher können ihn nicht mehr öffnen; die Datei bleibt in Ihrem Cloud-Speicher</translation>
    </message>
    <message>
        <source>立即失效</source>
        <translation>Jetzt deaktivieren</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>让这条分享链接立即失效？已发出去的链接将无法再打开。</source>
        <translation>Diesen Freigabelink jetzt deaktivieren? Bereits verschickte Links funktionieren dann nicht mehr.</translation>
    </message>
    <message>
        <source>密码需要 4–64 个字符。</source>
        <translation>Passwörter müssen 4–64 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Nicht kopiert</translation>
    </message>
</context>
<context>
    <name>dravik::ui::StepEditorWindow</name>
    <message>
        <source>操作指南 - %1</source>
        <translation>Schrittanleitung - %1</translation>
    </message>
    <message>
        <source>还没有步骤。点左侧的「＋」添加。</source>
        <translation>Noch keine Schritte. Mit „＋“ links hinzufügen.</translation>
    </message>
    <message>
        <source>找不到这一步的截图文件。</source>
        <translation>Die Aufnahmedatei dieses Schritts wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>新步骤</source>
        <translation>Neuer Schritt</translation>
    </message>
    <message>
        <source>无法保存图片，没有添加步骤：%1</source>
        <translation>Das Bild konnte nicht gespeichert werden, daher wurde kein Schritt hinzugefügt: %1</translation>
    </message>
    <message>
        <source>已删除一个步骤（Ctrl+Z / 撤销可恢复）</source>
        <translation>Schritt gelöscht (Ctrl+Z oder Rückgängig stellt ihn wieder her)</translation>
    </message>
    <message>
        <source>第一步不能是子步骤</source>
        <translation>Der erste Schritt kann kein Unterschritt sein</translation>
    </message>
    <message>
        <source>已导入 %1 个步骤</source>
        <translation>%1 Schritte importiert</translation>
    </message>
    <message>
        <source>先在当前步骤上用「马赛克」框住要遮住的内容</source>
        <translation>Rahmen Sie zuerst mit „Mosaik“ im aktuellen Schritt ein, was verborgen werden soll</translation>
    </message>
    <message>
        <source>所有步骤都已经有这些打码了</source>
        <translation>Alle Schritte haben diese Abdeckungen schon</translation>
    </message>
    <message>
        <source>已把 %1 处打码应用到 %2 个步骤</source>
        <translation>%1 Abdeckungen auf %2 Schritte angewendet</translation>
    </message>
    <message>
        <source>剪贴板里没有图片</source>
        <translation>Die Zwischenablage enthält kein Bild</translation>
    </message>
    <message>
        <source>无法保存操作指南：%1</source>
        <translation>Die Schrittanleitung kann nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>封面</source>
        <translation>Deckblatt</translation>
    </message>
    <message>
        <source>封面：导出时放在第一页，右侧可以配置</source>
        <translation>Deckblatt: erste Seite beim Export, rechts einstellbar</translation>
    </message>
    <message>
        <source>导出时加在第一页</source>
        <translation>Beim Export als erste Seite</translation>
    </message>
    <message>
        <source>操作指南</source>
        <translation>Schrittanleitung</translation>
    </message>
    <message>
        <source>显示步骤列表</source>
        <translation>Schrittliste zeigen</translation>
    </message>
    <message>
        <source>文档标题</source>
        <translation>Dokumenttitel</translation>
    </message>
    <message>
        <source>撤销标注</source>
        <translation>Anmerkung rückgängig</translation>
    </message>
    <message>
        <source>重做标注</source>
        <translation>Anmerkung wiederholen</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>预览…</source>
        <translation>Vorschau…</translation>
    </message>
    <message>
        <source>PDF 文档…</source>
        <translation>PDF-Dokument…</translation>
    </message>
    <message>
        <source>Word 文档…</source>
        <translation>Word-Dokument…</translation>
    </message>
    <message>
        <source>PowerPoint 演示文稿…</source>
        <translation>PowerPoint-Präsentation…</translation>
    </message>
    <message>
        <source>HTML 文档…</source>
        <translation>HTML-Dokument…</translation>
    </message>
    <message>
        <source>Markdown…</source>
        <translation>Markdown…</translation>
    </message>
    <message>
        <source>SCORM 1.2 课件包…</source>
        <translation>SCORM-1.2-Paket…</translation>
    </message>
    <message>
        <source>JSON…</source>
        <translation>JSON…</translation>
    </message>
    <message>
        <source>收起步骤列表</source>
        <translation>Schrittliste ausblenden</translation>
    </message>
    <message>
        <source>步骤</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>撤销步骤操作</source>
        <translation>Schrittänderung rückgängig</translation>
    </message>
    <message>
        <source>重做步骤操作</source>
        <translation>Schrittänderung wiederholen</translation>
    </message>
    <message>
        <source>添加步骤</source>
        <translation>Schritt hinzufügen</translation>
    </message>
    <message>
        <source>文字步骤</source>
        <translation>Textschritt</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>粘贴剪贴板里的图片</source>
        <translation>Bild aus Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>从其他指南导入…</source>
        <translation>Aus anderer Anleitung importieren…</translation>
    </message>
    <message>
        <source>选择图片文件…</source>
        <translation>Bilddatei wählen…</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>这是一个文字步骤：在下面填写标题和说明即可。</source>
        <translation>Dies ist ein Textschritt: Tragen Sie unten Titel und Beschreibung ein.</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>适应窗口</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>标题与说明</source>
        <translation>Titel und Beschreibung</translation>
    </message>
    <message>
        <source>收起标题与说明</source>
        <translation>Titel und Beschreibung ausblenden</translation>
    </message>
    <message>
        <source>步骤标题，例如：点击「保存」按钮</source>
        <translation>Schritttitel, zum Beispiel: Auf „Speichern“ klicken</translation>
    </message>
    <message>
        <source>加粗</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>删除线</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <source>无序列表</source>
        <translation>Aufzählung</translation>
    </message>
    <message>
        <source>有序列表</source>
        <translation>Nummerierte Liste</translation>
    </message>
    <message>
        <source>插入链接</source>
        <translation>Link einfügen</translation>
    </message>
    <message>
        <source>文字颜色</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>背景色</source>
        <translation>Hervorhebungsfarbe</translation>
    </message>
    <message>
        <source>清除格式</source>
        <translation>Formatierung entfernen</translation>
    </message>
    <message>
        <source>添加说明（可选）：这一步为什么这样做、要注意什么……</source>
        <translation>Beschreibung hinzufügen (optional): warum dieser Schritt, worauf zu achten ist…</translation>
    </message>
    <message>
        <source>标注</source>
        <translation>Beschriften</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>重置点击标记</source>
        <translation>Klickmarkierung zurücksetzen</translation>
    </message>
    <message>
        <source>打码应用到所有步骤</source>
        <translation>Abdeckungen auf alle Schritte anwenden</translation>
    </message>
    <message>
        <source>先在当前步骤上用「马赛克」框住要遮住的内容，再点这里：其它步骤的同一位置也会被打码。</source>
        <translation>Rahmen Sie zuerst mit „Mosaik“ im aktuellen Schritt ein, was verborgen werden soll, und klicken Sie dann hier: Die gleiche Stelle wird in den anderen Schritten ebenfalls abgedeckt.</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>没有可导出的步骤（全部被隐藏了）</source>
        <translation>Keine Schritte zum Exportieren (alle ausgeblendet)</translation>
    </message>
    <message>
        <source>正在导出…</source>
        <translation>Wird exportiert…</translation>
    </message>
    <message>
        <source>已导出：%1</source>
        <translation>Exportiert: %1</translation>
    </message>
    <message>
        <source>无法打开操作指南：%1</source>
        <translation>Schrittanleitung kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>没有可预览的步骤（全部被隐藏了）</source>
        <translation>Keine Schritte für die Vorschau (alle ausgeblendet)</translation>
    </message>
    <message>
        <source>导出时放在第一页，不占步骤序号</source>
        <translation>Erste Seite beim Export, ohne Schrittnummer</translation>
    </message>
    <message>
        <source>导出时加一页封面</source>
        <translation>Deckblatt beim Export hinzufügen</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>副标题</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>例如：新员工入职操作手册</source>
        <translation>z. B. Handbuch für Neue</translation>
    </message>
    <message>
        <source>作者 / 部门</source>
        <translation>Autor / Abteilung</translation>
    </message>
    <message>
        <source>可选</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>例如：2026-10-21（留空用创建日期）</source>
        <translation>2026-10-21 (leer: Erstelldatum)</translation>
    </message>
    <message>
        <source>强调色</source>
        <translation>Akzentfarbe</translation>
    </message>
    <message>
        <source>徽标</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>选择徽标…</source>
        <translation>Logo wählen…</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>选择徽标</source>
        <translation>Logo wählen</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.webp *.bmp)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.webp *.bmp)</translation>
    </message>
    <message>
        <source>无法保存徽标：%1</source>
        <translation>Logo kann nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>无徽标</source>
        <translation>Kein Logo</translation>
    </message>
    <message>
        <source>无法保存裁剪后的图片，已撤销裁剪：%1</source>
        <translation>Das zugeschnittene Bild konnte nicht gespeichert werden; der Zuschnitt wurde rückgängig gemacht: %1</translation>
    </message>
    <message>
        <source>块标题（留空显示「提示 / 警告 / 备注」）</source>
        <translation>Blocktitel (leer zeigt „Tipp / Warnung / Hinweis“)</translation>
    </message>
    <message>
        <source>块内容：补充说明（可选）</source>
        <translation>Blocktext: weitere Hinweise (optional)</translation>
    </message>
    <message>
        <source>链接地址（只支持 http / https）</source>
        <translation>Linkadresse (nur http / https)</translation>
    </message>
    <message>
        <source>链接只支持 http 或 https 地址</source>
        <translation>Links müssen http- oder https-Adressen sein</translation>
    </message>
    <message>
        <source>撤销输入</source>
        <translation>Eingabe rückgängig</translation>
    </message>
    <message>
        <source>重做输入</source>
        <translation>Eingabe wiederholen</translation>
    </message>
    <message>
        <source>展开标题与说明</source>
        <translation>Titel und Beschreibung zeigen</translation>
    </message>
    <message>
        <source>封面未启用 · 导出时不含这一页</source>
        <translation>Deckblatt aus · nicht im Export</translation>
    </message>
    <message>
        <source>在下方填写内容</source>
        <translation>Inhalt unten eintragen</translation>
    </message>
    <message>
        <source>在下方填写标题和说明</source>
        <translation>Titel und Beschreibung unten eintragen</translation>
    </message>
    <message>
        <source>已隐藏 · 导出时跳过</source>
        <translation>Ausgeblendet · beim Export übersprungen</translation>
    </message>
    <message numerus="yes">
        <source>%n 步</source>
        <translation>
            <numerusform>%n Schritt</numerusform>
            <numerusform>%n Schritte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共 %n 步</source>
        <translation>
            <numerusform>%n Schritt</numerusform>
            <numerusform>%n Schritte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dravik::ui::StepImportDialog</name>
    <message>
        <source>从其他指南导入步骤</source>
        <translation>Schritte aus anderer Anleitung importieren</translation>
    </message>
    <message>
        <source>选择文件夹…</source>
        <translation>Ordner wählen…</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>全不选</source>
        <translation>Keine auswählen</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>选择一份操作指南的文件夹</source>
        <translation>Ordner einer Schrittanleitung wählen</translation>
    </message>
    <message>
        <source>这个文件夹里没有操作指南（缺少 doc.json）</source>
        <translation>Dieser Ordner enthält keine Schrittanleitung (doc.json fehlt)</translation>
    </message>
    <message>
        <source>还没有其他的操作指南。可以点「选择文件夹…」指定一份。</source>
        <translation>Noch keine anderen Schrittanleitungen. Mit „Ordner wählen…“ können Sie eine angeben.</translation>
    </message>
    <message>
        <source>读不出这份操作指南</source>
        <translation>Diese Schrittanleitung kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>（无标题）</source>
        <translation>(Ohne Titel)</translation>
    </message>
    <message numerus="yes">
        <source>%1（%n 步）</source>
        <translation>
            <numerusform>%1 (%n Schritt)</numerusform>
            <numerusform>%1 (%n Schritte)</numerusform>
        </translation>
    </message>
    <message>
        <source>[提示块] %1</source>
        <translation>[Hinweisblock] %1</translation>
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
        <translation>Im Dokument zeigen</translation>
    </message>
    <message>
        <source>在文档中隐藏</source>
        <translation>Im Dokument ausblenden</translation>
    </message>
    <message>
        <source>提升为顶层步骤</source>
        <translation>Zum Hauptschritt machen</translation>
    </message>
    <message>
        <source>设为子步骤</source>
        <translation>Zum Unterschritt machen</translation>
    </message>
    <message>
        <source>复制步骤</source>
        <translation>Schritt duplizieren</translation>
    </message>
    <message>
        <source>在下方插入文字步骤</source>
        <translation>Textschritt darunter einfügen</translation>
    </message>
    <message>
        <source>普通文字步骤</source>
        <translation>Einfacher Textschritt</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>在下方插入提示块</source>
        <translation>Hinweisblock darunter einfügen</translation>
    </message>
    <message>
        <source>块类型</source>
        <translation>Blocktyp</translation>
    </message>
    <message>
        <source>删除步骤</source>
        <translation>Schritt löschen</translation>
    </message>
</context>
<context>
    <name>dravik::ui::StepPreviewWindow</name>
    <message>
        <source>预览 - %1</source>
        <translation>Vorschau - %1</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>返回编辑</source>
        <translation>Zurück zum Bearbeiten</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>PDF 文档…</source>
        <translation>PDF-Dokument…</translation>
    </message>
    <message>
        <source>Word 文档…</source>
        <translation>Word-Dokument…</translation>
    </message>
    <message>
        <source>PowerPoint 演示文稿…</source>
        <translation>PowerPoint-Präsentation…</translation>
    </message>
    <message>
        <source>HTML 文档…</source>
        <translation>HTML-Dokument…</translation>
    </message>
    <message>
        <source>Markdown…</source>
        <translation>Markdown…</translation>
    </message>
    <message>
        <source>SCORM 1.2 课件包…</source>
        <translation>SCORM-1.2-Paket…</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fertig</translation>
    </message>
    <message numerus="yes">
        <source>已忽略 %n 次点击（拖拽 / 所选应用之外 / 暂停期间）</source>
        <translation>
            <numerusform>%n Klick ignoriert (Ziehen, außerhalb der App oder während der Pause)</numerusform>
            <numerusform>%n Klicks ignoriert (Ziehen, außerhalb der App oder während der Pause)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已暂停 · %n 步</source>
        <translation>
            <numerusform>Pausiert · %n Schritt</numerusform>
            <numerusform>Pausiert · %n Schritte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已记录 %n 步</source>
        <translation>
            <numerusform>%n Schritt aufgezeichnet</numerusform>
            <numerusform>%n Schritte aufgezeichnet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>丢弃已记录的 %n 个步骤？无法恢复。</source>
        <translation>
            <numerusform>Den aufgezeichneten Schritt verwerfen? Das kann nicht rückgängig gemacht werden.</numerusform>
            <numerusform>Die %n aufgezeichneten Schritte verwerfen? Das kann nicht rückgängig gemacht werden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dravik::ui::ThicknessCapsule</name>
    <message>
        <source>线宽（悬停滚轮调整）</source>
        <translation>Linienstärke (darüber scrollen zum Ändern)</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ToolbarConfigDialog</name>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ToolbarLayoutEditor</name>
    <message>
        <source>按住工具拖动：在工具栏内松手 = 调整位置；拖进下方「待选工具」= 收起；拖回工具栏 = 显示。单击也可切换。收起的工具会放在截图工具栏末尾的展开箭头里。</source>
        <translation>Werkzeug ziehen: in der Leiste ablegen verschiebt es, unter „Ausgeblendete Werkzeuge“ ablegen blendet es aus, zurück in die Leiste zeigt es wieder. Ein Klick schaltet ebenfalls um. Ausgeblendete Werkzeuge liegen hinter dem Pfeil am Ende der Werkzeugleiste.</translation>
    </message>
    <message>
        <source>工具栏配置</source>
        <translation>Werkzeugleiste anpassen</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>待选工具（拖到这里 = 收起）</source>
        <translation>Ausgeblendete Werkzeuge (hier ablegen zum Ausblenden)</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ToolbarWidget</name>
    <message>
        <source>配置工具栏</source>
        <translation>Werkzeugleiste anpassen</translation>
    </message>
    <message>
        <source>展开收起的工具</source>
        <translation>Ausgeblendete Werkzeuge zeigen</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>马克笔</source>
        <translation>Textmarker</translation>
    </message>
    <message>
        <source>橡皮</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>智能擦除</source>
        <translation>Smart-Radierer</translation>
    </message>
    <message>
        <source>聚光灯</source>
        <translation>Spotlight</translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>水印</source>
        <translation>Wasserzeichen</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>Mosaik</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>OCR</source>
        <translation>Text erkennen</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>长截图</source>
        <translation>Scroll-Aufnahme</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Anheften</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>dravik::ui::VideoCanvas</name>
    <message>
        <source>加载中…</source>
        <translation>Wird geladen…</translation>
    </message>
</context>
<context>
    <name>dravik::ui::VideoEditWindow</name>
    <message>
        <source>基础</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>手型</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>填充箭头</source>
        <translation>Gefüllter Pfeil</translation>
    </message>
    <message>
        <source>线性箭头</source>
        <translation>Umrisspfeil</translation>
    </message>
    <message>
        <source>视频编辑</source>
        <translation>Videoeditor</translation>
    </message>
    <message>
        <source>展开侧边栏</source>
        <translation>Seitenleiste zeigen</translation>
    </message>
    <message>
        <source>原始</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>跟随视频的比例</source>
        <translation>Folgt dem Seitenverhältnis des Videos</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>收起侧边栏</source>
        <translation>Seitenleiste ausblenden</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>分割</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>删除片段</source>
        <translation>Clip löschen</translation>
    </message>
    <message>
        <source>循环播放</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>系统声音</source>
        <translation>Systemton</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>缩小时间轴</source>
        <translation>Zeitleiste verkleinern</translation>
    </message>
    <message>
        <source>放大时间轴</source>
        <translation>Zeitleiste vergrößern</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>播放 / 暂停</source>
        <translation>Abspielen / Pause</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>作用于当前轨道</source>
        <translation>Wirkt auf die aktuelle Spur</translation>
    </message>
    <message>
        <source>去掉分界（并进相邻片段）</source>
        <translation>Schnitt entfernen (mit dem Nachbarclip verbinden)</translation>
    </message>
    <message>
        <source>请先加载视频</source>
        <translation>Laden Sie zuerst ein Video</translation>
    </message>
    <message>
        <source>播放头此刻在被删片段上（这里已无素材），请移到要分割的片段里</source>
        <translation>Der Abspielkopf steht auf einem gelöschten Clip (hier ist nichts mehr); schieben Sie ihn in den zu teilenden Clip</translation>
    </message>
    <message>
        <source>这一段太短了，不能再分</source>
        <translation>Dieser Clip ist zu kurz zum Teilen</translation>
    </message>
    <message>
        <source>播放头离片段边缘太近：两端各留 %1ms 以上才能分割</source>
        <translation>Der Abspielkopf ist zu nah am Clipende: Lassen Sie auf jeder Seite mehr als %1 ms</translation>
    </message>
    <message>
        <source>这段录制里没有这条轨道</source>
        <translation>Diese Aufnahme hat keine solche Spur</translation>
    </message>
    <message>
        <source>播放头此刻在被删片段上（这里已无素材），请移到要分割的位置</source>
        <translation>Der Abspielkopf steht auf einem gelöschten Clip (hier ist nichts mehr); schieben Sie ihn an die Schnittstelle</translation>
    </message>
    <message>
        <source>播放头离分界太近：两端各留 %1ms 以上才能分割</source>
        <translation>Der Abspielkopf ist zu nah an einem Schnitt: Lassen Sie auf jeder Seite mehr als %1 ms</translation>
    </message>
    <message>
        <source>导出为 MP4 视频…</source>
        <translation>Als MP4-Video exportieren…</translation>
    </message>
    <message>
        <source>导出为 GIF 动图…</source>
        <translation>Als GIF exportieren…</translation>
    </message>
    <message>
        <source>导出并生成分享链接…</source>
        <translation>Exportieren und Freigabelink erstellen…</translation>
    </message>
    <message>
        <source>保存为 .dravik 工程…</source>
        <translation>Als .dravik-Projekt speichern…</translation>
    </message>
    <message>
        <source>原画直存 · %1MB · 秒级</source>
        <translation>Originalstream · %1 MB · Sekunden</translation>
    </message>
    <message>
        <source>%1Mbps · %2MB · 约%3s</source>
        <translation>%1 Mbit/s · %2 MB · etwa %3 s</translation>
    </message>
    <message>
        <source>当前有叠加 / 缩放 / 背景 / 剪辑等需烧录的效果：高 = 按最高码率重编码，放大缩小也清晰；关掉这些效果则可原画直存（零损失 · 秒级）</source>
        <translation>Überlagerungen, Zoom, Hintergrund oder Schnitte müssen eingerechnet werden: „Hoch“ kodiert mit der höchsten Bitrate neu, auch gezoomt scharf. Ohne diese Effekte wird der Originalstream gespeichert (verlustfrei, in Sekunden).</translation>
    </message>
    <message>
        <source>无烧录效果：选「高」= 原画直存，与预览 / 源文件完全一致，零损失、秒级完成</source>
        <translation>Nichts einzurechnen: „Hoch“ speichert den Originalstream, identisch mit Vorschau und Quelle, verlustfrei und in Sekunden</translation>
    </message>
    <message>
        <source>声音</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>视频质量</source>
        <translation>Videoqualität</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>开始导出</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>导出 GIF</source>
        <translation>GIF exportieren</translation>
    </message>
    <message>
        <source>导出视频</source>
        <translation>Video exportieren</translation>
    </message>
    <message>
        <source>GIF 动图 (*.gif)</source>
        <translation>GIF-Animation (*.gif)</translation>
    </message>
    <message>
        <source>MP4 视频 (*.mp4)</source>
        <translation>MP4-Video (*.mp4)</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>正在导出…（Esc 取消）</source>
        <translation>Wird exportiert… (Esc bricht ab)</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>光标</source>
        <translation>Zeiger</translation>
    </message>
    <message>
        <source>录制时的鼠标指针与点击效果</source>
        <translation>Mauszeiger und Klicks aus der Aufnahme</translation>
    </message>
    <message>
        <source>这段视频没有鼠标记录（用「录制并编辑」录制才会记录光标、点击和按键）。</source>
        <translation>Dieses Video hat keine Mausspur (mit „Aufnehmen und bearbeiten“ werden Zeiger, Klicks und Tasten aufgezeichnet).</translation>
    </message>
    <message>
        <source>显示光标</source>
        <translation>Zeiger zeigen</translation>
    </message>
    <message>
        <source>点击效果</source>
        <translation>Klickeffekt</translation>
    </message>
    <message>
        <source>显示轨迹</source>
        <translation>Spur zeigen</translation>
    </message>
    <message>
        <source>静止时隐藏</source>
        <translation>Bei Stillstand ausblenden</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>原色</source>
        <translation>Ursprüngliche Farbe</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>更多设置</source>
        <translation>Weitere Einstellungen</translation>
    </message>
    <message>
        <source>行为</source>
        <translation>Verhalten</translation>
    </message>
    <message>
        <source>平滑</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>点击弹跳</source>
        <translation>Klick-Federn</translation>
    </message>
    <message>
        <source>残影</source>
        <translation>Nachzieheffekt</translation>
    </message>
    <message>
        <source>边缘模糊</source>
        <translation>Kantenunschärfe</translation>
    </message>
    <message>
        <source>弹跳时长</source>
        <translation>Federdauer</translation>
    </message>
    <message>
        <source>点击颜色</source>
        <translation>Klickfarbe</translation>
    </message>
    <message>
        <source>点击涟漪</source>
        <translation>Klickwelle</translation>
    </message>
    <message>
        <source>线宽</source>
        <translation>Linienstärke</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>按键</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>把按下的快捷键显示在画面上</source>
        <translation>Zeigt gedrückte Tastenkürzel im Video</translation>
    </message>
    <message>
        <source>这段视频没有按键记录，这里的设置不会生效。画面里已有的按键是「快速录制」时直接录进去的，无法再调整；想在这里调整按键，请用「录制并编辑」录制（需要「输入监控」权限，并保持「按键效果」打开）。</source>
        <translation>Dieses Video hat keine Tastenspur, daher wirken diese Einstellungen nicht. Tasten im Bild wurden per „Schnellaufnahme“ eingebrannt und lassen sich nicht ändern; um sie hier anzupassen, nehmen Sie mit „Aufnehmen und bearbeiten“ auf (Eingabeüberwachung nötig, „Tastenanzeige“ an).</translation>
    </message>
    <message>
        <source>显示按键</source>
        <translation>Tasten zeigen</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>左下</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>下中</source>
        <translation>Unten mittig</translation>
    </message>
    <message>
        <source>右下</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>也可以直接在预览里拖动按键。</source>
        <translation>Sie können die Tasten auch in der Vorschau ziehen.</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>自由位置</source>
        <translation>Freie Position</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>点击处自动放大，镜头跟随光标</source>
        <translation>Zoomt auf Klicks und folgt dem Zeiger</translation>
    </message>
    <message>
        <source>这段视频没有鼠标记录，没法自动分析。可以在时间轴「缩放」轨道上拖动，手动添加缩放段。</source>
        <translation>Dieses Video hat keine Mausspur und kann nicht analysiert werden. Ziehen Sie auf der Spur „Zoom“ der Zeitleiste, um Zoomabschnitte von Hand hinzuzufügen.</translation>
    </message>
    <message>
        <source>智能缩放</source>
        <translation>Intelligenter Zoom</translation>
    </message>
    <message>
        <source>强度</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>轻</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>约 1.25 倍</source>
        <translation>Etwa 1,25×</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>约 1.5 倍</source>
        <translation>Etwa 1,5×</translation>
    </message>
    <message>
        <source>强</source>
        <translation>Stark</translation>
    </message>
    <message>
        <source>约 2 倍</source>
        <translation>Etwa 2×</translation>
    </message>
    <message>
        <source>重新分析</source>
        <translation>Neu analysieren</translation>
    </message>
    <message>
        <source>添加一段</source>
        <translation>Abschnitt hinzufügen</translation>
    </message>
    <message>
        <source>选中的缩放段</source>
        <translation>Gewählter Zoomabschnitt</translation>
    </message>
    <message>
        <source>%1 – %2（%3 秒）</source>
        <translation>%1 – %2 (%3 s)</translation>
    </message>
    <message>
        <source>倍数</source>
        <translation>Zoomstufe</translation>
    </message>
    <message>
        <source>在预览里拖动蓝色虚线框，可以调整放大的位置。</source>
        <translation>Ziehen Sie den blau gestrichelten Rahmen in der Vorschau, um den Zoombereich zu verschieben.</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>共 %1 段。点时间轴上的紫色块可以单独调整。</source>
        <translation>%1 Abschnitte. Klicken Sie auf einen violetten Block in der Zeitleiste, um ihn anzupassen.</translation>
    </message>
    <message>
        <source>聚焦时长</source>
        <translation>Fokusdauer</translation>
    </message>
    <message>
        <source>清除全部缩放段</source>
        <translation>Alle Zoomabschnitte entfernen</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>把摄像头画面合成成画中画</source>
        <translation>Fügt das Kamerabild als Bild-im-Bild ein</translation>
    </message>
    <message>
        <source>这段录制里没有摄像头画面。录制并编辑时在面板里打开「摄像头」，就会单独录下来；也可以现在选一段视频，合成成画中画。</source>
        <translation>Diese Aufnahme hat kein Kamerabild. Schalten Sie bei „Aufnehmen und bearbeiten“ im Feld „Kamera“ ein, um sie separat aufzunehmen, oder wählen Sie jetzt ein Video als Bild-im-Bild.</translation>
    </message>
    <message>
        <source>选择摄像头视频…</source>
        <translation>Kameravideo wählen…</translation>
    </message>
    <message>
        <source>选择摄像头视频</source>
        <translation>Kameravideo wählen</translation>
    </message>
    <message>
        <source>视频 (*.mp4 *.mov *.m4v)</source>
        <translation>Videos (*.mp4 *.mov *.m4v)</translation>
    </message>
    <message>
        <source>无法读取这段视频</source>
        <translation>Dieses Video kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>显示摄像头（总开关）</source>
        <translation>Kamera zeigen (Hauptschalter)</translation>
    </message>
    <message>
        <source>显示摄像头</source>
        <translation>Kamera zeigen</translation>
    </message>
    <message>
        <source>此片段显示摄像头</source>
        <translation>Kamera in diesem Clip zeigen</translation>
    </message>
    <message>
        <source>应用到所有片段</source>
        <translation>Auf alle Clips anwenden</translation>
    </message>
    <message>
        <source>想让摄像头在不同时间段有不同的位置：在时间轴「摄像头」轨道上点「分割」，再分别设置每一段。</source>
        <translation>Für verschiedene Kamerapositionen im Verlauf klicken Sie auf der Spur „Kamera“ auf „Teilen“ und stellen jeden Teil ein.</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Abgerundet</translation>
    </message>
    <message>
        <source>也可以直接在预览里拖动摄像头。</source>
        <translation>Sie können die Kamera auch in der Vorschau ziehen.</translation>
    </message>
    <message>
        <source>镜像</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>阴影</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>系统声音与麦克风可以按时间段分别开关</source>
        <translation>Systemton und Mikrofon lassen sich abschnittsweise ein- und ausschalten</translation>
    </message>
    <message>
        <source>这段录制里没有声音。录制时在面板里打开「系统声音」或「麦克风」，成片里就会带上对应的音轨。</source>
        <translation>Diese Aufnahme hat keinen Ton. Schalten Sie beim Aufnehmen „Systemton“ oder „Mikrofon“ im Feld ein, um diese Spuren aufzunehmen.</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>此片段有声音</source>
        <translation>Ton in diesem Clip</translation>
    </message>
    <message>
        <source>在时间轴「%1」轨道上点「分割」，就能把它按时间段分别开关。</source>
        <translation>Klicken Sie auf der Spur „%1“ der Zeitleiste auf „Teilen“, um sie abschnittsweise zu schalten.</translation>
    </message>
    <message>
        <source>隐藏</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>开</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>保存录制工程</source>
        <translation>Aufnahmeprojekt speichern</translation>
    </message>
    <message>
        <source>Dravik 录制 (*.dravik)</source>
        <translation>Dravik-Aufnahme (*.dravik)</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>左上</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>上中</source>
        <translation>Oben mittig</translation>
    </message>
    <message>
        <source>右上</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>左中</source>
        <translation>Mitte links</translation>
    </message>
    <message>
        <source>右中</source>
        <translation>Mitte rechts</translation>
    </message>
    <message>
        <source>低 · 省空间</source>
        <translation>Niedrig · kleine Datei</translation>
    </message>
    <message>
        <source>中 · 推荐</source>
        <translation>Mittel · empfohlen</translation>
    </message>
    <message>
        <source>高 · 超高清</source>
        <translation>Hoch · beste Qualität</translation>
    </message>
    <message>
        <source>片段 %1 / %2 · %3 – %4</source>
        <translation>Clip %1 / %2 · %3 – %4</translation>
    </message>
    <message>
        <source>撤销：%1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>重做：%1</source>
        <translation>Wiederholen: %1</translation>
    </message>
    <message>
        <source>片段边界</source>
        <translation>Clip-Grenzen</translation>
    </message>
    <message>
        <source>缩放范围</source>
        <translation>Zoombereich</translation>
    </message>
    <message>
        <source>添加缩放</source>
        <translation>Zoom hinzufügen</translation>
    </message>
    <message>
        <source>轨道分界</source>
        <translation>Spurgrenze</translation>
    </message>
    <message>
        <source>移动摄像头</source>
        <translation>Kamera verschieben</translation>
    </message>
    <message>
        <source>缩放焦点</source>
        <translation>Zoomfokus</translation>
    </message>
    <message>
        <source>摄像头设置</source>
        <translation>Kameraeinstellungen</translation>
    </message>
    <message>
        <source>摄像头开关</source>
        <translation>Kamera ein/aus</translation>
    </message>
    <message>
        <source>应用到全部</source>
        <translation>Auf alle anwenden</translation>
    </message>
    <message>
        <source>摄像头片段</source>
        <translation>Kamerasegment</translation>
    </message>
    <message>
        <source>声音片段</source>
        <translation>Tonsegment</translation>
    </message>
    <message>
        <source>声音开关</source>
        <translation>Ton ein/aus</translation>
    </message>
    <message>
        <source>智能缩放开关</source>
        <translation>Smart-Zoom ein/aus</translation>
    </message>
    <message>
        <source>缩放强度</source>
        <translation>Zoomstärke</translation>
    </message>
    <message>
        <source>缩放倍数</source>
        <translation>Zoomfaktor</translation>
    </message>
    <message>
        <source>清除缩放</source>
        <translation>Zooms entfernen</translation>
    </message>
    <message>
        <source>自动缩放</source>
        <translation>Automatischer Zoom</translation>
    </message>
    <message>
        <source>删除缩放</source>
        <translation>Zoom löschen</translation>
    </message>
    <message>
        <source>合并</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>已撤销：%1</source>
        <translation>Rückgängig gemacht: %1</translation>
    </message>
    <message>
        <source>已重做：%1</source>
        <translation>Wiederholt: %1</translation>
    </message>
    <message>
        <source>录制里的视频无法打开：%1</source>
        <translation>Das Video in der Aufnahme kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>指针记录已损坏，读不出来：光标效果和自动缩放已略去。</source>
        <translation>Die Zeigerspur ist beschädigt und nicht lesbar: Cursoreffekte und automatischer Zoom entfallen.</translation>
    </message>
    <message numerus="yes">
        <source>指针记录中有 %n 行已损坏并被略去：光标效果和自动缩放可能不完整。</source>
        <translation>
            <numerusform>%n Zeile der Zeigerspur war beschädigt und wurde ausgelassen: Cursoreffekte und automatischer Zoom sind womöglich unvollständig.</numerusform>
            <numerusform>%n Zeilen der Zeigerspur waren beschädigt und wurden ausgelassen: Cursoreffekte und automatischer Zoom sind womöglich unvollständig.</numerusform>
        </translation>
    </message>
    <message>
        <source>按键记录已损坏，读不出来：按键显示已略去。</source>
        <translation>Die Tastenspur ist beschädigt und nicht lesbar: Die Tastenanzeige entfällt.</translation>
    </message>
    <message numerus="yes">
        <source>按键记录中有 %n 行已损坏并被略去：按键显示可能不完整。</source>
        <translation>
            <numerusform>%n Zeile der Tastenspur war beschädigt und wurde ausgelassen: Die Tastenanzeige ist womöglich unvollständig.</numerusform>
            <numerusform>%n Zeilen der Tastenspur waren beschädigt und wurden ausgelassen: Die Tastenanzeige ist womöglich unvollständig.</numerusform>
        </translation>
    </message>
    <message>
        <source>视频本身可以照常编辑和导出。</source>
        <translation>Das Video selbst lässt sich wie gewohnt bearbeiten und exportieren.</translation>
    </message>
    <message>
        <source>正在保存工程，保存完成后窗口会关闭…（Esc 取消）</source>
        <translation>Projekt wird gespeichert, danach schließt sich das Fenster… (Esc bricht ab)</translation>
    </message>
    <message>
        <source>正在导出，请等导出完成后再保存工程。</source>
        <translation>Ein Export läuft: Speichern Sie das Projekt, wenn er abgeschlossen ist.</translation>
    </message>
    <message>
        <source>正在保存工程…（Esc 取消）</source>
        <translation>Projekt wird gespeichert… (Esc bricht ab)</translation>
    </message>
    <message>
        <source>正在保存工程，请等保存完成后再试。</source>
        <translation>Das Projekt wird gerade gespeichert: Versuchen Sie es danach erneut.</translation>
    </message>
    <message>
        <source>工程已保存</source>
        <translation>Projekt gespeichert</translation>
    </message>
    <message>
        <source>工程没有保存到「%1」：%2
请换一个文件夹或文件名再试；如果磁盘已满，请先腾出空间。</source>
        <translation>Das Projekt wurde nicht unter „%1“ gespeichert: %2
Versuchen Sie einen anderen Ordner oder Dateinamen; ist der Datenträger voll, schaffen Sie zuerst Platz.</translation>
    </message>
    <message>
        <source>视频文件「%1」从 %2 起已损坏，之后的画面读不出来：时间轴到 %2 为止，可以照常编辑和导出这之前的部分。录制被中断、复制或下载没有完成的文件常会这样。如果还有原文件，请重新复制一份再打开。</source>
        <translation>Die Videodatei „%1“ ist ab %2 beschädigt: Danach lässt sich kein Bild mehr lesen. Die Zeitleiste endet bei %2; alles davor können Sie wie gewohnt bearbeiten und exportieren. Das passiert oft, wenn eine Aufnahme abgebrochen wurde oder ein Kopieren oder Herunterladen nicht fertig wurde. Wenn Sie das Original noch haben, kopieren Sie es erneut und öffnen Sie die neue Kopie.</translation>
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
        <translation>Hier ziehen, um einen Zoomabschnitt hinzuzufügen, oder links unter „Zoom“ automatisch analysieren</translation>
    </message>
</context>
<context>
    <name>dravik::ui::WelcomeWindow</name>
    <message>
        <source>欢迎使用 Dravik</source>
        <translation>Willkommen bei Dravik</translation>
    </message>
    <message>
        <source>极速桌面截屏工具</source>
        <translation>Schnelle Bildschirmaufnahmen</translation>
    </message>
    <message>
        <source>开始使用</source>
        <translation>Los geht’s</translation>
    </message>
    <message>
        <source>Dravik 常驻在系统托盘，点击图标即可截图</source>
        <translation>Dravik wohnt in der Kontrollleiste; ein Klick auf das Symbol nimmt auf</translation>
    </message>
    <message>
        <source>操作手册</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>随时截图</source>
        <translation>Jederzeit aufnehmen</translation>
    </message>
    <message>
        <source>按下快捷键，截取屏幕任意区域</source>
        <translation>Tastenkürzel drücken und einen beliebigen Bereich aufnehmen</translation>
    </message>
    <message>
        <source>丰富标注</source>
        <translation>Vielfältige Anmerkungen</translation>
    </message>
    <message>
        <source>矩形 · 箭头 · 画笔 · 文字 · 马赛克 · 序号 · 聚光灯 · 放大镜 · 水印</source>
        <translation>Rechteck · Pfeil · Stift · Text · Mosaik · Nummern · Spotlight · Lupe · Wasserzeichen</translation>
    </message>
    <message>
        <source>贴图到桌面</source>
        <translation>Auf dem Desktop anheften</translation>
    </message>
    <message>
        <source>把截图钉在屏幕上，对照查看</source>
        <translation>Aufnahmen zum Vergleichen auf dem Bildschirm behalten</translation>
    </message>
    <message>
        <source>历史回溯</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>随时翻回之前的截图</source>
        <translation>Jederzeit zu früheren Aufnahmen zurück</translation>
    </message>
    <message>
        <source>长截图</source>
        <translation>Scroll-Aufnahme</translation>
    </message>
    <message>
        <source>滚动截屏，自动拼成一张长图</source>
        <translation>Scrollen und zu einem langen Bild zusammenfügen</translation>
    </message>
    <message>
        <source>录屏 / GIF</source>
        <translation>Bildschirmaufnahme / GIF</translation>
    </message>
    <message>
        <source>录制屏幕任意区域，一键导出</source>
        <translation>Beliebigen Bereich aufnehmen, mit einem Klick exportieren</translation>
    </message>
    <message>
        <source>图片编辑</source>
        <translation>Bildeditor</translation>
    </message>
    <message>
        <source>智能擦除 · 丰富背景 · 图片拼接</source>
        <translation>Intelligentes Löschen · Hintergründe · Zusammenfügen</translation>
    </message>
    <message>
        <source>视频编辑</source>
        <translation>Videoeditor</translation>
    </message>
    <message>
        <source>背景 · 光标 · 摄像头 · 按键显示 · 自定义缩放</source>
        <translation>Hintergründe · Zeiger · Kamera · Tasten · eigener Zoom</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Anheften</translation>
    </message>
    <message>
        <source>上一张</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>下一张</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>开启权限，Dravik 才能正常工作</source>
        <translation>Erlauben Sie den Zugriff, damit Dravik funktioniert</translation>
    </message>
    <message>
        <source>屏幕录制</source>
        <translation>Bildschirmaufnahme</translation>
    </message>
    <message>
        <source>截图和录屏必需，授权后重启 Dravik 生效</source>
        <translation>Für Aufnahmen nötig; starten Sie Dravik nach dem Erlauben neu</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>Bedienungshilfen</translation>
    </message>
    <message>
        <source>截图时识别窗口里的按钮 / 输入框</source>
        <translation>Erkennt beim Aufnehmen Schaltflächen und Felder</translation>
    </message>
    <message>
        <source>输入监控</source>
        <translation>Eingabeüberwachung</translation>
    </message>
    <message>
        <source>录屏时显示点击和按键效果</source>
        <translation>Zeigt beim Aufnehmen Klicks und Tasten</translation>
    </message>
    <message>
        <source>麦克风、摄像头：在录屏面板里点开启时，才会询问。</source>
        <translation>Mikrofon und Kamera werden abgefragt, wenn Sie sie im Aufnahmefeld einschalten.</translation>
    </message>
    <message>
        <source>✓ 已授权</source>
        <translation>✓ Erlaubt</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Erlauben</translation>
    </message>
    <message>
        <source>去系统设置</source>
        <translation>Systemeinstellungen öffnen</translation>
    </message>
    <message>
        <source>不可用</source>
        <translation>Funktioniert nicht</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>在「设置 › 快捷键」中换一个组合；被其他程序占用的组合在那个程序放开后自动恢复。</source>
        <translation>Wählen Sie unter Einstellungen › Tastenkürzel eine andere Kombination. Eine Kombination, die ein anderes Programm belegt, funktioniert von selbst wieder, sobald das Programm sie freigibt.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>依次应用 system / zh / en，打印 app 与 Qt 自带翻译的结果后退出（诊断用）。</source>
        <translation>Wendet jede Sprache nacheinander an, gibt die Übersetzung eines Beispieltexts durch das Programm und Qt aus und beendet sich (Diagnose).</translation>
    </message>
    <message>
        <source>Dravik 截图 / 标注 / 贴图工具</source>
        <translation>Dravik: aufnehmen, beschriften, anheften</translation>
    </message>
    <message>
        <source>长截图截本应用自己的窗口：开一个自滚动窗口当目标，滚动后预览 / 成品必须包含滚动后的画面。</source>
        <translation>Scroll-Aufnahme eines eigenen Fensters: öffnet ein selbst scrollendes Fenster als Ziel; Vorschau und Ergebnis müssen den gescrollten Inhalt enthalten.</translation>
    </message>
    <message>
        <source>长截图截真实的截图历史页：滚动后预览 / 成品必须包含滚动后的画面。</source>
        <translation>Scroll-Aufnahme des echten Aufnahmeverlaufs: Vorschau und Ergebnis müssen den gescrollten Inhalt enthalten.</translation>
    </message>
    <message>
        <source>打开设置窗口，1.2 秒后把窗口服务器合成的窗口存成 PNG 并退出（诊断用）。</source>
        <translation>Öffnet die Einstellungen, speichert das zusammengesetzte Fenster nach 1,2 s als PNG und beendet sich (Diagnose).</translation>
    </message>
    <message>
        <source>打开欢迎页，1.2 秒后存成 PNG 并退出（诊断 / 界面目视检查用）。</source>
        <translation>Öffnet das Willkommensfenster, speichert es nach 1,2 s als PNG und beendet sich (Diagnose und Sichtprüfung).</translation>
    </message>
    <message>
        <source>用合成图代替系统抓屏（无需屏幕录制权限，排查界面问题用）。</source>
        <translation>Verwendet ein künstliches Bild statt des Bildschirms (ohne Aufnahmeberechtigung; zur Fehlersuche in der Oberfläche).</translation>
    </message>
    <message>
        <source>录屏端到端自检：选区 → 录制面板 → 开始 → 停止 → 校验成品。</source>
        <translation>Selbsttest der Bildschirmaufnahme: Auswahl → Aufnahmefeld → Start → Stopp → Ergebnis prüfen.</translation>
    </message>
    <message>
        <source>录屏自检模式 quick|gif|edit。</source>
        <translation>Modus des Aufnahme-Selbsttests: quick|gif|edit.</translation>
    </message>
    <message>
        <source>启动后 N 毫秒自动退出（冒烟测试用）。</source>
        <translation>Beendet sich N Millisekunden nach dem Start (Rauchtests).</translation>
    </message>
    <message>
        <source>启动后直接打开设置窗口。</source>
        <translation>Öffnet nach dem Start die Einstellungen.</translation>
    </message>
    <message>
        <source>启动后直接打开截图历史页。</source>
        <translation>Öffnet nach dem Start den Aufnahmeverlauf.</translation>
    </message>
    <message>
        <source>启动后立即发起一次截图。</source>
        <translation>Startet gleich nach dem Start eine Aufnahme.</translation>
    </message>
    <message>
        <source>真屏自检：选区 → 点击工具条 → 抓取含覆盖层的屏幕，输出到目录。</source>
        <translation>Selbsttest am echten Bildschirm: Auswahl → Klick in der Werkzeugleiste → Bildschirm mit Overlay in den Ordner.</translation>
    </message>
    <message>
        <source>长截图端到端自检（配 --fake-capture）：选区 → 长截图 → 合成抓屏滚动 → Enter 完成 → 与真值逐点比对。</source>
        <translation>Selbsttest der Scroll-Aufnahme (mit --fake-capture): Auswahl → Scroll-Aufnahme → künstliches Scrollen → Enter → pixelgenauer Vergleich.</translation>
    </message>
    <message>
        <source>贴图真窗口自检：层级 / 跨 Space / 置顶 / 点击穿透 / 隐藏恢复。</source>
        <translation>Selbsttest der Pin-Fenster: Stapelung, Arbeitsflächen, immer oben, Klicks durchlassen, verbergen und wiederherstellen.</translation>
    </message>
    <message>
        <source>截图历史导航的键盘自检：真实覆盖层 + 真实全局按键，前台 / 非前台各跑一遍。</source>
        <translation>Tastatur-Selbsttest des Verlaufs: echtes Overlay und echte globale Tasten, mit und ohne Fokus.</translation>
    </message>
    <message>
        <source>用户流程 QA：真实输入事件叠加多种交互并检查不变式。</source>
        <translation>QA der Abläufe: echte Eingaben über viele Interaktionen, mit Prüfung der Invarianten.</translation>
    </message>
    <message>
        <source>属性栏输入框的真实键盘自检（序号框 / 水印框）。</source>
        <translation>Tastatur-Selbsttest der Felder der Eigenschaftenleiste (Nummer, Wasserzeichen).</translation>
    </message>
    <message>
        <source>激活状态探针：会话结束后 Dravik 是否仍是前台应用。</source>
        <translation>Aktivierungsprobe: Ist Dravik nach einer Sitzung noch die aktive App?</translation>
    </message>
    <message>
        <source>多桌面探针：覆盖层是否落在当前桌面。</source>
        <translation>Arbeitsflächenprobe: Erscheint das Overlay auf der aktuellen Arbeitsfläche?</translation>
    </message>
    <message>
        <source>会话中切到别的应用再回来仍能继续框选。</source>
        <translation>Nach einem Wechsel zu einer anderen App und zurück lässt sich weiter auswählen.</translation>
    </message>
    <message>
        <source>多显示器多桌面探针：副屏截图时覆盖层落在副屏当前桌面。</source>
        <translation>Probe mit mehreren Bildschirmen: Eine Aufnahme auf dem zweiten Bildschirm erscheint auf dessen aktueller Arbeitsfläche.</translation>
    </message>
    <message>
        <source>保存框探针：点保存后原生保存框弹着时 Dravik 仍是前台应用。</source>
        <translation>Probe des Speicherdialogs: Dravik bleibt aktiv, solange der Dialog offen ist.</translation>
    </message>
    <message>
        <source>设置开关探针：用真实 HID 鼠标点击逐个点开关，确认会翻转。</source>
        <translation>Schalterprobe: klickt jeden Schalter mit einer echten Maus und prüft, dass er umschaltet.</translation>
    </message>
    <message>
        <source>打印并清除系统残留的修饰键按住状态。</source>
        <translation>Zeigt und löst Sondertasten, die das System noch für gedrückt hält.</translation>
    </message>
    <message>
        <source>贴图越界探针：把贴图放到屏幕外再读回几何。</source>
        <translation>Probe für Pins außerhalb des Bildschirms: verschiebt einen Pin und liest seine Lage zurück.</translation>
    </message>
    <message>
        <source>窗口类 QA：设置 / 图片编辑 / 历史页逐项操作与被裁文字扫描。</source>
        <translation>Fenster-QA: Einstellungen, Bildeditor und Verlauf Schritt für Schritt, mit Suche nach abgeschnittenem Text.</translation>
    </message>
    <message>
        <source>贴图 QA：真实 HID 双击 / 滚轮 / 拖动。</source>
        <translation>Pin-QA: echte Doppelklicks, Mausrad und Ziehen.</translation>
    </message>
    <message>
        <source>视频编辑页 QA。</source>
        <translation>Videoeditor-QA.</translation>
    </message>
    <message>
        <source>托盘菜单 QA。</source>
        <translation>Tray-Menü-QA.</translation>
    </message>
    <message>
        <source>全局热键叠加 QA。</source>
        <translation>QA globaler Tastenkürzel.</translation>
    </message>
    <message>
        <source>中文输入法就地输入探针：开输入框 + 注入真实拼音按键，看框有没有变宽。</source>
        <translation>Eingabemethoden-Probe: öffnet ein Feld, sendet echte Pinyin-Tasten und prüft, ob es wächst.</translation>
    </message>
    <message>
        <source>用录制指南给「图片编辑」做一份操作指南（真实点击自己的界面）。</source>
        <translation>Nimmt eine Schrittanleitung des Bildeditors auf, indem die eigene Oberfläche angeklickt wird.</translation>
    </message>
    <message>
        <source>step-dogfood 的标题 / 描述 JSON（{title, steps:[{title, desc}]}）。</source>
        <translation>Titel und Beschreibungen für step-dogfood als JSON ({title, steps:[{title, desc}]}).</translation>
    </message>
    <message>
        <source>用指定语言（system / zh / en）跑这次会话，**不写回设置**（自检、界面目视检查用）。</source>
        <translation>Führt diese Sitzung in der angegebenen Sprache aus, ohne sie in den Einstellungen zu speichern (Selbsttests und Sichtprüfung).</translation>
    </message>
    <message>
        <source>要打开的 .dravik 录制文件或图片。</source>
        <translation>Eine zu öffnende .dravik-Aufnahme oder ein Bild.</translation>
    </message>
    <message>
        <source>界面语言截图：各窗口与覆盖层逐个截图，扫描被裁文字和未翻译的中文。</source>
        <translation>Sprach-Screenshots: jedes Fenster und das Overlay aufnehmen und nach abgeschnittenem Text und unübersetztem Chinesisch suchen.</translation>
    </message>
</context>
</TS>
