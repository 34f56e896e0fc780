<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>Account</name>
    <message>
        <source>邮箱格式不正确。</source>
        <translation>L’indirizzo email non è valido.</translation>
    </message>
    <message>
        <source>验证码不正确或已过期，请重新获取。</source>
        <translation>Il codice è errato o scaduto. Richiedine uno nuovo.</translation>
    </message>
    <message>
        <source>验证码错误次数过多，请重新获取验证码。</source>
        <translation>Troppi codici errati. Richiedi un nuovo codice.</translation>
    </message>
    <message>
        <source>请求太频繁，请 %1 秒后再试。</source>
        <translation>Troppe richieste. Riprova tra %1 s.</translation>
    </message>
    <message>
        <source>请求太频繁，请稍后再试。</source>
        <translation>Troppe richieste. Riprova più tardi.</translation>
    </message>
    <message>
        <source>验证码邮件发送失败，请稍后重试。</source>
        <translation>Impossibile inviare l’email con il codice. Riprova più tardi.</translation>
    </message>
    <message>
        <source>无法连接到服务器，请检查网络后重试。</source>
        <translation>Impossibile raggiungere il server. Controlla la connessione e riprova.</translation>
    </message>
    <message>
        <source>登录已失效，请重新登录。</source>
        <translation>La sessione è scaduta. Accedi di nuovo.</translation>
    </message>
    <message>
        <source>你在网页上拒绝了这次登录。</source>
        <translation>Hai rifiutato questo accesso nel browser.</translation>
    </message>
    <message>
        <source>登录等待超时（确认码 10 分钟内有效），请重新点「在浏览器中登录」。</source>
        <translation>Accesso scaduto (i codici valgono 10 minuti). Fai di nuovo clic su «Accedi dal browser».</translation>
    </message>
    <message>
        <source>当前版本不支持浏览器登录。</source>
        <translation>Questa versione non supporta l’accesso dal browser.</translation>
    </message>
    <message>
        <source>服务器返回了无法识别的结果，请稍后重试。</source>
        <translation>Il server ha inviato una risposta sconosciuta. Riprova più tardi.</translation>
    </message>
    <message>
        <source>操作失败（%1）。</source>
        <translation>Qualcosa è andato storto (%1).</translation>
    </message>
    <message>
        <source>请先登录账号，再使用云空间分享。</source>
        <translation>Accedi per condividere tramite lo spazio cloud.</translation>
    </message>
    <message>
        <source>云空间容量已满，请先删除一些文件。</source>
        <translation>Lo spazio cloud è pieno. Elimina prima qualche file.</translation>
    </message>
    <message>
        <source>文件太大，超过了单个文件的大小上限。</source>
        <translation>Il file supera la dimensione massima consentita.</translation>
    </message>
    <message>
        <source>暂不支持分享这种类型的文件。</source>
        <translation>I file di questo tipo non possono ancora essere condivisi.</translation>
    </message>
    <message>
        <source>无法从这个文件生成用于安全检查的截图，请换一个文件再试。</source>
        <translation>Impossibile creare l’anteprima per il controllo di sicurezza. Prova con un altro file.</translation>
    </message>
    <message>
        <source>这张图片没有通过自动安全检查（或已被举报），无法生成分享链接。</source>
        <translation>L’immagine non ha superato il controllo di sicurezza automatico (o è stata segnalata) e non può essere condivisa.</translation>
    </message>
    <message>
        <source>这张图片没有通过自动安全检查（或已被举报），无法生成分享链接。如果是误判，请联系%1。</source>
        <translation>L’immagine non ha superato il controllo di sicurezza automatico (o è stata segnalata) e non può essere condivisa. Se è un errore, scrivi a %1.</translation>
    </message>
    <message>
        <source>这个文件正在复核中，暂时不能删除。</source>
        <translation>Il file è in revisione e non può ancora essere eliminato.</translation>
    </message>
    <message>
        <source>密码需要 4–64 个字符。</source>
        <translation>La password deve avere da 4 a 64 caratteri.</translation>
    </message>
    <message>
        <source>有效期需要在未来，且不超过 10 年。</source>
        <translation>La scadenza deve essere futura ed entro 10 anni.</translation>
    </message>
    <message>
        <source>已取消上传。</source>
        <translation>Caricamento annullato.</translation>
    </message>
    <message>
        <source>正在上传另一个文件，请稍后再试。</source>
        <translation>È in corso il caricamento di un altro file. Riprova tra poco.</translation>
    </message>
    <message>
        <source>读取文件失败，无法上传。</source>
        <translation>Impossibile leggere il file, quindi non è stato caricato.</translation>
    </message>
    <message>
        <source>未通过自动安全检查（或已被举报）</source>
        <translation>Controllo di sicurezza automatico non superato (o segnalato)</translation>
    </message>
    <message>
        <source>无法生成安全检查截图</source>
        <translation>Impossibile creare l’anteprima di controllo</translation>
    </message>
    <message>
        <source>文件太大</source>
        <translation>File troppo grande</translation>
    </message>
    <message>
        <source>不支持这种文件类型</source>
        <translation>Tipo di file non supportato</translation>
    </message>
    <message>
        <source>云空间容量已满</source>
        <translation>Spazio cloud pieno</translation>
    </message>
    <message>
        <source>未登录或登录已过期</source>
        <translation>Accesso non eseguito o scaduto</translation>
    </message>
    <message>
        <source>网络连接失败</source>
        <translation>Connessione di rete non riuscita</translation>
    </message>
    <message>
        <source>没有配置在线服务。请把 DRAVIK_API_BASE 设为服务地址，再重新启动 Dravik。</source>
        <translation>Nessun servizio online è configurato. Imposta DRAVIK_API_BASE sull&apos;indirizzo del servizio e riavvia Dravik.</translation>
    </message>
    <message>
        <source>没有配置在线服务</source>
        <translation>Nessun servizio online configurato</translation>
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
        <translation>Viola stellato</translation>
    </message>
    <message>
        <source>蜜桃</source>
        <translation>Pesca</translation>
    </message>
    <message>
        <source>海盐</source>
        <translation>Sale marino</translation>
    </message>
    <message>
        <source>莫兰迪</source>
        <translation>Morandi</translation>
    </message>
    <message>
        <source>落日</source>
        <translation>Tramonto</translation>
    </message>
    <message>
        <source>晚霞</source>
        <translation>Crepuscolo</translation>
    </message>
    <message>
        <source>薄荷</source>
        <translation>Menta</translation>
    </message>
    <message>
        <source>薰衣草</source>
        <translation>Lavanda</translation>
    </message>
    <message>
        <source>极光</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <source>珊瑚</source>
        <translation>Corallo</translation>
    </message>
    <message>
        <source>紫夜</source>
        <translation>Notte viola</translation>
    </message>
    <message>
        <source>海洋</source>
        <translation>Oceano</translation>
    </message>
    <message>
        <source>日落</source>
        <translation>Calar del sole</translation>
    </message>
    <message>
        <source>森林</source>
        <translation>Foresta</translation>
    </message>
    <message>
        <source>赛博</source>
        <translation>Cyber</translation>
    </message>
    <message>
        <source>夜幕</source>
        <translation>Imbrunire</translation>
    </message>
    <message>
        <source>晨雾</source>
        <translation>Nebbia mattutina</translation>
    </message>
    <message>
        <source>复古</source>
        <translation>Rétro</translation>
    </message>
    <message>
        <source>糖果</source>
        <translation>Caramella</translation>
    </message>
    <message>
        <source>柔光点</source>
        <translation>Punti morbidi</translation>
    </message>
    <message>
        <source>流光渐变</source>
        <translation>Sfumatura fluida</translation>
    </message>
    <message>
        <source>美学流体</source>
        <translation>Fluido</translation>
    </message>
    <message>
        <source>网格阵列</source>
        <translation>Griglia</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>使用</source>
        <translation>Usa</translation>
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
        <translation>Dimensione del fotogramma GIF non valida</translation>
    </message>
    <message>
        <source>GifEncoder: 打开输出文件失败</source>
        <translation>Impossibile aprire il file GIF in scrittura</translation>
    </message>
    <message>
        <source>GifEncoder: 流未初始化或帧数据为空</source>
        <translation>Il codificatore GIF non è stato avviato o il fotogramma è vuoto</translation>
    </message>
    <message>
        <source>GifEncoder: 帧尺寸与流不一致</source>
        <translation>La dimensione di un fotogramma non corrisponde al GIF</translation>
    </message>
    <message>
        <source>GifEncoder: 帧量化失败</source>
        <translation>Impossibile ridurre un fotogramma ai colori GIF</translation>
    </message>
    <message>
        <source>GifEncoder: 帧列表为空</source>
        <translation>Non ci sono fotogrammi per il GIF</translation>
    </message>
    <message>
        <source>GifEncoder: 帧尺寸不一致</source>
        <translation>I fotogrammi del GIF hanno dimensioni diverse</translation>
    </message>
    <message>
        <source>GifEncoder: 帧像素缓冲不足（byteLength &lt; width*height*bpp）</source>
        <translation>Un fotogramma GIF contiene meno pixel del necessario</translation>
    </message>
    <message>
        <source>GifEncoder: 写入输出文件失败</source>
        <translation>Impossibile scrivere il file GIF</translation>
    </message>
</context>
<context>
    <name>HotkeyEdit</name>
    <message>
        <source>请按下新的快捷键…</source>
        <translation>Premi la nuova scorciatoia…</translation>
    </message>
    <message>
        <source>未设置</source>
        <translation>Non impostata</translation>
    </message>
</context>
<context>
    <name>LinuxAutoStart</name>
    <message>
        <source>写入自启动文件失败</source>
        <translation>Impossibile scrivere il file di avvio automatico</translation>
    </message>
</context>
<context>
    <name>LinuxCamera</name>
    <message>
        <source>摄像头无法使用：请确认已接入摄像头，并确认当前用户有权访问视频设备（video 组）</source>
        <translation>La fotocamera non è utilizzabile. Verifica che sia collegata e che il tuo utente possa usare i dispositivi video (gruppo «video»).</translation>
    </message>
    <message>
        <source>摄像头没有在预览</source>
        <translation>La fotocamera non è in anteprima</translation>
    </message>
    <message>
        <source>摄像头没有录到画面</source>
        <translation>La fotocamera non ha registrato immagini</translation>
    </message>
</context>
<context>
    <name>LinuxScreenRecorder</name>
    <message>
        <source>找不到要录制的显示器</source>
        <translation>Schermo da registrare non trovato</translation>
    </message>
    <message>
        <source>录制区域无效</source>
        <translation>Area di registrazione non valida</translation>
    </message>
    <message>
        <source>抓取屏幕失败</source>
        <translation>Impossibile catturare lo schermo</translation>
    </message>
    <message>
        <source>录制区域太小</source>
        <translation>Area di registrazione troppo piccola</translation>
    </message>
    <message>
        <source>无法录制麦克风：%1</source>
        <translation>Impossibile registrare il microfono: %1</translation>
    </message>
    <message>
        <source>写入视频失败</source>
        <translation>Impossibile scrivere il video</translation>
    </message>
    <message>
        <source>这次录制没有系统声音：%1。请确认声音服务（PulseAudio）在运行，并有播放设备。</source>
        <translation>Questa registrazione non ha l’audio di sistema: %1. Verifica che il server audio (PulseAudio) sia in esecuzione e abbia un dispositivo di riproduzione.</translation>
    </message>
</context>
<context>
    <name>LongCaptureLoss</name>
    <message>
        <source>长截图可能不完整</source>
        <translation>Cattura forse incompleta</translation>
    </message>
    <message>
        <source>有些行未能拼接，在图中灰色条带处缺失。请放慢滚动，重新截图。</source>
        <translation>Alcune righe non si sono potute unire: mancano alla fascia grigia. Scorri più lentamente e ripeti la cattura.</translation>
    </message>
    <message>
        <source>有些行位置不确定，可能缺失或重复。请放慢滚动，重新截图。</source>
        <translation>Righe non collocate: possono mancare o ripetersi. Scorri più lentamente e ripeti la cattura.</translation>
    </message>
</context>
<context>
    <name>LongCaptureStitcher</name>
    <message>
        <source>长截图占用的内存已达到上限，之后滚动的内容没有拼入</source>
        <translation>La cattura a scorrimento ha raggiunto il limite di memoria; il contenuto scorso dopo non è stato aggiunto</translation>
    </message>
    <message>
        <source>长截图已达到 %1 像素高的上限，之后滚动的内容没有拼入</source>
        <translation>La cattura a scorrimento ha raggiunto l’altezza massima di %1 pixel; il contenuto scorso dopo non è stato aggiunto</translation>
    </message>
    <message>
        <source>内存不足，长截图无法完成拼接</source>
        <translation>Memoria insufficiente per completare la cattura a scorrimento</translation>
    </message>
    <message>
        <source>屏幕分辨率已改变，之后滚动的内容没有拼入</source>
        <translation>La risoluzione dello schermo è cambiata; il contenuto scorso dopo non è stato aggiunto</translation>
    </message>
    <message>
        <source>部分内容未能拼入，长截图可能不完整；请放慢滚动后重新截图</source>
        <translation>Non è stato possibile unire alcune righe; la cattura potrebbe essere incompleta. Scorri più lentamente e ripeti la cattura</translation>
    </message>
</context>
<context>
    <name>OcrEngine</name>
    <message>
        <source>本版本不含文字识别组件：运行 scripts/fetch_ocr_models.sh 安装模型，或将模型放入 %1</source>
        <translation>Il riconoscimento del testo non è incluso in questa build. Esegui scripts/fetch_ocr_models.sh per installare i modelli o mettili in %1</translation>
    </message>
    <message>
        <source>缺少 OCR 模型文件：%1（运行 scripts/fetch_ocr_models.sh）</source>
        <translation>Manca un file di modello del riconoscimento del testo: %1 (esegui scripts/fetch_ocr_models.sh)</translation>
    </message>
    <message>
        <source>无法读取 %1</source>
        <translation>Impossibile leggere %1</translation>
    </message>
    <message>
        <source>rec 字典为空：%1</source>
        <translation>Il dizionario di riconoscimento è vuoto: %1</translation>
    </message>
    <message>
        <source>加载 OCR 模型失败：%1</source>
        <translation>Impossibile caricare i modelli di riconoscimento del testo: %1</translation>
    </message>
    <message>
        <source>引擎未就绪</source>
        <translation>Il riconoscimento del testo non è pronto</translation>
    </message>
    <message>
        <source>图像太小</source>
        <translation>L’immagine è troppo piccola</translation>
    </message>
    <message>
        <source>内存不足，无法转换图像</source>
        <translation>Memoria insufficiente per convertire l’immagine</translation>
    </message>
    <message>
        <source>找不到 OCR 模型（运行 scripts/fetch_ocr_models.sh 下载到 models/ocr/）</source>
        <translation>Modelli di riconoscimento del testo non trovati (esegui scripts/fetch_ocr_models.sh per scaricarli in models/ocr/)</translation>
    </message>
    <message>
        <source>加载 OCR 模型失败</source>
        <translation>Impossibile caricare i modelli di riconoscimento del testo</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>%1失败（%2）</source>
        <translation>Errore durante %1 (%2)</translation>
    </message>
    <message>
        <source>打开系统声音</source>
        <translation>l’apertura dell’audio di sistema</translation>
    </message>
    <message>
        <source>打开麦克风</source>
        <translation>l’apertura del microfono</translation>
    </message>
    <message>
        <source>没有可用的播放设备</source>
        <translation>Nessun dispositivo di riproduzione disponibile</translation>
    </message>
    <message>
        <source>没有可用的麦克风</source>
        <translation>Nessun microfono disponibile</translation>
    </message>
    <message>
        <source>没有音频片段</source>
        <translation>Nessuna clip audio</translation>
    </message>
    <message>
        <source>没有可用的音轨</source>
        <translation>Nessuna traccia audio utilizzabile</translation>
    </message>
    <message>
        <source>没有这条音轨</source>
        <translation>Questa traccia audio non esiste</translation>
    </message>
    <message>
        <source>FFmpeg：%1失败（%2）</source>
        <translation>FFmpeg: errore durante %1 (%2)</translation>
    </message>
    <message>
        <source>设置解码输出格式</source>
        <translation>l’impostazione del formato di uscita del decoder</translation>
    </message>
    <message>
        <source>读不到视频画面</source>
        <translation>Impossibile leggere immagini dal video</translation>
    </message>
    <message>
        <source>无法定位到起点</source>
        <translation>Impossibile andare all’inizio</translation>
    </message>
    <message>
        <source>读不到第一帧</source>
        <translation>Impossibile leggere il primo fotogramma</translation>
    </message>
    <message>
        <source>视频尺寸无效</source>
        <translation>Dimensione video non valida</translation>
    </message>
    <message>
        <source>创建写入器</source>
        <translation>la creazione del codificatore</translation>
    </message>
    <message>
        <source>添加视频流</source>
        <translation>l’aggiunta del flusso video</translation>
    </message>
    <message>
        <source>设置输入格式</source>
        <translation>l’impostazione del formato di ingresso</translation>
    </message>
    <message>
        <source>开始写入</source>
        <translation>l’inizio della scrittura</translation>
    </message>
    <message>
        <source>写入器没有打开</source>
        <translation>Il codificatore non è aperto</translation>
    </message>
    <message>
        <source>收尾</source>
        <translation>la chiusura del file</translation>
    </message>
    <message>
        <source>没有要写入的片段</source>
        <translation>Niente da scrivere</translation>
    </message>
    <message>
        <source>写入视频失败</source>
        <translation>Impossibile scrivere il video</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>l’apertura del file</translation>
    </message>
    <message>
        <source>读取流信息</source>
        <translation>la lettura delle informazioni del flusso</translation>
    </message>
    <message>
        <source>查找视频流</source>
        <translation>la ricerca del flusso video</translation>
    </message>
    <message>
        <source>创建输出</source>
        <translation>la creazione dell’uscita</translation>
    </message>
    <message>
        <source>添加音频流</source>
        <translation>l’aggiunta del flusso audio</translation>
    </message>
    <message>
        <source>无法混合音轨</source>
        <translation>Impossibile mixare le tracce audio</translation>
    </message>
    <message>
        <source>创建文件</source>
        <translation>la creazione del file</translation>
    </message>
    <message>
        <source>定位</source>
        <translation>il posizionamento</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>la lettura</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>la scrittura</translation>
    </message>
    <message>
        <source>编码音频</source>
        <translation>la codifica dell’audio</translation>
    </message>
    <message>
        <source>读取视频</source>
        <translation>la lettura del video</translation>
    </message>
    <message>
        <source>完成写入</source>
        <translation>la chiusura del file</translation>
    </message>
    <message>
        <source>原画直存只能保存一段连续的范围</source>
        <translation>Il flusso originale si può salvare solo per un intervallo continuo</translation>
    </message>
    <message>
        <source>无法载入媒体组件（FFmpeg），请重新安装 Dravik</source>
        <translation>Impossibile caricare il componente multimediale (FFmpeg). Reinstalla Dravik.</translation>
    </message>
    <message>
        <source>找不到文件「%1」：它可能已被移动或删除。</source>
        <translation>Impossibile trovare il file «%1»: potrebbe essere stato spostato o eliminato.</translation>
    </message>
    <message>
        <source>没有读取文件「%1」的权限。</source>
        <translation>Non hai i permessi per leggere il file «%1».</translation>
    </message>
    <message>
        <source>「%1」是文件夹，不是视频文件。</source>
        <translation>«%1» è una cartella, non un file video.</translation>
    </message>
    <message>
        <source>视频文件「%1」不完整或已损坏，读不出它的格式：录制被中断、复制或下载没有完成的文件常会这样。如果还有原文件，请重新复制一份再打开。</source>
        <translation>Il file video «%1» è incompleto o danneggiato e il suo formato non è leggibile. Succede spesso quando una registrazione è stata interrotta o una copia o un download non è terminato. Se hai ancora l’originale, copialo di nuovo e apri la nuova copia.</translation>
    </message>
    <message>
        <source>「%1」里没有视频画面（可能只有声音）：请选择一个视频文件。</source>
        <translation>«%1» non contiene immagini video (forse solo audio). Scegli un file video.</translation>
    </message>
    <message>
        <source>不支持这个视频的编码格式（%1）：请先用其他程序把它转成 H.264 编码的 MP4，再打开。</source>
        <translation>Il codec di questo video (%1) non è supportato. Convertilo prima in MP4 H.264 con un altro programma, poi apri quel file.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>图像缺失</source>
        <translation>Immagine mancante</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>Salvata</translation>
    </message>
    <message>
        <source>已贴图</source>
        <translation>Fissata</translation>
    </message>
    <message>
        <source>已编辑</source>
        <translation>Modificata</translation>
    </message>
    <message>
        <source>已导入</source>
        <translation>Importata</translation>
    </message>
    <message>
        <source>已分享</source>
        <translation>Condivisa</translation>
    </message>
    <message>
        <source>录屏</source>
        <translation>Registrazione dello schermo</translation>
    </message>
    <message>
        <source>录制指南</source>
        <translation>Registra guida</translation>
    </message>
    <message>
        <source>已导出</source>
        <translation>Esportata</translation>
    </message>
    <message>
        <source>未完成</source>
        <translation>Incompleta</translation>
    </message>
    <message>
        <source>点击移除标签「%1」</source>
        <translation>Fai clic per rimuovere l’etichetta «%1»</translation>
    </message>
    <message>
        <source>噪点</source>
        <translation>Rumore</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>格宽</source>
        <translation>Larghezza cella</translation>
    </message>
    <message>
        <source>格高</source>
        <translation>Altezza cella</translation>
    </message>
    <message>
        <source>振幅</source>
        <translation>Ampiezza</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Arrotondamento</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>画布旋转</source>
        <translation>Rotazione tela</translation>
    </message>
    <message>
        <source>单元旋转</source>
        <translation>Rotazione celle</translation>
    </message>
    <message>
        <source>波动</source>
        <translation>Onda</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>把当前颜色加进色板</source>
        <translation>Aggiungi il colore attuale alla tavolozza</translation>
    </message>
    <message>
        <source>左：原来的颜色&#x3000;右：现在的颜色</source>
        <translation>Sinistra: colore precedente   Destra: colore attuale</translation>
    </message>
    <message>
        <source>取色：点一下，再点画面上任意位置吸取颜色（Esc 取消）</source>
        <translation>Contagocce: fai clic qui, poi in un punto qualsiasi dello schermo (Esc annulla)</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>指南</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Cattura</translation>
    </message>
    <message>
        <source>今天</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>近三天</source>
        <translation>Ultimi 3 giorni</translation>
    </message>
    <message>
        <source>近 7 天</source>
        <translation>Ultimi 7 giorni</translation>
    </message>
    <message>
        <source>以上</source>
        <translation>Precedenti</translation>
    </message>
    <message>
        <source>自定义颜色</source>
        <translation>Colore personalizzato</translation>
    </message>
    <message>
        <source>原色</source>
        <translation>Colore originale</translation>
    </message>
    <message numerus="yes">
        <source>%n 步</source>
        <translation>
            <numerusform>%n passaggio</numerusform>
            <numerusform>%n passaggi</numerusform>
        </translation>
    </message>
    <message>
        <source>导出 HTML</source>
        <translation>Esporta in HTML</translation>
    </message>
    <message>
        <source>HTML 文档 (*.html)</source>
        <translation>Documento HTML (*.html)</translation>
    </message>
    <message>
        <source>导出 PDF</source>
        <translation>Esporta in PDF</translation>
    </message>
    <message>
        <source>PDF 文档 (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>导出 Markdown</source>
        <translation>Esporta in Markdown</translation>
    </message>
    <message>
        <source>Markdown 文档 (*.md)</source>
        <translation>Documento Markdown (*.md)</translation>
    </message>
    <message>
        <source>导出 Word</source>
        <translation>Esporta in Word</translation>
    </message>
    <message>
        <source>Word 文档 (*.docx)</source>
        <translation>Documento Word (*.docx)</translation>
    </message>
    <message>
        <source>导出 PowerPoint</source>
        <translation>Esporta in PowerPoint</translation>
    </message>
    <message>
        <source>PowerPoint 演示文稿 (*.pptx)</source>
        <translation>Presentazione PowerPoint (*.pptx)</translation>
    </message>
    <message>
        <source>导出 SCORM 课件包</source>
        <translation>Esporta pacchetto SCORM</translation>
    </message>
    <message>
        <source>SCORM 1.2 课件包 (*.zip)</source>
        <translation>Pacchetto SCORM 1.2 (*.zip)</translation>
    </message>
    <message>
        <source>导出 JSON</source>
        <translation>Esporta in JSON</translation>
    </message>
    <message>
        <source>JSON 文件 (*.json)</source>
        <translation>File JSON (*.json)</translation>
    </message>
</context>
<context>
    <name>QStyledItemDelegate</name>
    <message>
        <source>（未命名）</source>
        <translation>(Senza titolo)</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>适应窗口</source>
        <translation>Adatta alla finestra</translation>
    </message>
    <message>
        <source>原始大小（100%）</source>
        <translation>Dimensioni reali (100%)</translation>
    </message>
</context>
<context>
    <name>SaveService</name>
    <message>
        <source>没有可保存的图片</source>
        <translation>Nessuna immagine da salvare</translation>
    </message>
    <message>
        <source>未指定保存目录</source>
        <translation>Nessuna cartella di salvataggio indicata</translation>
    </message>
    <message>
        <source>无法创建目录：%1</source>
        <translation>Impossibile creare la cartella: %1</translation>
    </message>
    <message>
        <source>写入文件失败：%1</source>
        <translation>Impossibile scrivere il file: %1</translation>
    </message>
    <message>
        <source>磁盘已满。请腾出空间，或在设置的「保存」页换一个保存位置。</source>
        <translation>Il disco è pieno. Libera spazio o scegli un’altra posizione nella pagina «Salva» delle impostazioni.</translation>
    </message>
    <message>
        <source>没有写入这个文件夹的权限。请在设置的「保存」页换一个保存位置。</source>
        <translation>Non hai i permessi per scrivere in questa cartella. Scegli un’altra posizione nella pagina «Salva» delle impostazioni.</translation>
    </message>
    <message>
        <source>这个文件夹在只读的磁盘上。请在设置的「保存」页换一个保存位置。</source>
        <translation>Questa cartella si trova su un disco di sola lettura. Scegli un’altra posizione nella pagina «Salva» delle impostazioni.</translation>
    </message>
    <message>
        <source>文件超过了系统允许的大小。</source>
        <translation>Il file supera la dimensione consentita dal sistema.</translation>
    </message>
    <message>
        <source>写入文件失败：%1
%2</source>
        <translation>Impossibile scrivere il file: %1
%2</translation>
    </message>
</context>
<context>
    <name>ShareSettingsDialog</name>
    <message>
        <source>永不过期</source>
        <translation>Non scade mai</translation>
    </message>
    <message>
        <source>%1 到期</source>
        <translation>Scade il %1</translation>
    </message>
    <message>
        <source>已于 %1 过期</source>
        <translation>Scaduto il %1</translation>
    </message>
</context>
<context>
    <name>StepExport</name>
    <message>
        <source>无法创建图片目录：%1</source>
        <translation>Impossibile creare la cartella delle immagini: %1</translation>
    </message>
    <message>
        <source>无法写入图片：%1</source>
        <translation>Impossibile scrivere l’immagine: %1</translation>
    </message>
    <message>
        <source>无法生成 PDF</source>
        <translation>Impossibile creare il PDF</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>zh-CN</source>
        <translation>it</translation>
    </message>
    <message numerus="yes">
        <source>共 %n 步</source>
        <translation>
            <numerusform>%n passaggio</numerusform>
            <numerusform>%n passaggi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StepTitle</name>
    <message>
        <source>按钮</source>
        <translation>pulsante</translation>
    </message>
    <message>
        <source>下拉菜单</source>
        <translation>menu a discesa</translation>
    </message>
    <message>
        <source>菜单项</source>
        <translation>voce di menu</translation>
    </message>
    <message>
        <source>菜单</source>
        <translation>menu</translation>
    </message>
    <message>
        <source>单选按钮</source>
        <translation>pulsante di opzione</translation>
    </message>
    <message>
        <source>链接</source>
        <translation>link</translation>
    </message>
    <message>
        <source>输入框</source>
        <translation>campo</translation>
    </message>
    <message>
        <source>标签页</source>
        <translation>scheda</translation>
    </message>
    <message>
        <source>列表项</source>
        <translation>elemento dell’elenco</translation>
    </message>
    <message>
        <source>按下按键</source>
        <translation>Premi un tasto</translation>
    </message>
    <message>
        <source>按下 %1</source>
        <translation>Premi %1</translation>
    </message>
    <message>
        <source>在 %1 中按下 %2</source>
        <translation>Premi %2 in %1</translation>
    </message>
    <message>
        <source>双击</source>
        <translation>Fai doppio clic</translation>
    </message>
    <message>
        <source>右键点击</source>
        <translation>Fai clic destro</translation>
    </message>
    <message>
        <source>点击</source>
        <translation>Fai clic</translation>
    </message>
    <message>
        <source>在 %1 中双击</source>
        <translation>Fai doppio clic in %1</translation>
    </message>
    <message>
        <source>在 %1 中右键点击</source>
        <translation>Fai clic destro in %1</translation>
    </message>
    <message>
        <source>在 %1 中点击</source>
        <translation>Fai clic in %1</translation>
    </message>
    <message>
        <source>双击「%1」</source>
        <translation>Fai doppio clic su «%1»</translation>
    </message>
    <message>
        <source>双击「%1」%2</source>
        <translation>Fai doppio clic sul %2 «%1»</translation>
    </message>
    <message>
        <source>右键点击「%1」</source>
        <translation>Fai clic destro su «%1»</translation>
    </message>
    <message>
        <source>右键点击「%1」%2</source>
        <translation>Fai clic destro sul %2 «%1»</translation>
    </message>
    <message>
        <source>点击「%1」</source>
        <translation>Fai clic su «%1»</translation>
    </message>
    <message>
        <source>点击「%1」%2</source>
        <translation>Fai clic sul %2 «%1»</translation>
    </message>
    <message>
        <source>如何使用 %1</source>
        <translation>Come usare %1</translation>
    </message>
    <message>
        <source>操作指南 %1</source>
        <translation>Guida passo passo %1</translation>
    </message>
</context>
<context>
    <name>WelcomeArt</name>
    <message>
        <source>上一张截图</source>
        <translation>Cattura precedente</translation>
    </message>
    <message>
        <source>回到当前</source>
        <translation>Torna all&apos;attuale</translation>
    </message>
</context>
<context>
    <name>WindowChrome</name>
    <message>
        <source>最小化</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ZipWriter</name>
    <message>
        <source>有文件在打包时发生了变化，请稍后重试</source>
        <translation>Un file è cambiato durante il salvataggio nel pacchetto. Riprova tra un momento.</translation>
    </message>
</context>
<context>
    <name>dravik::AppController</name>
    <message>
        <source>截图失败</source>
        <translation>Cattura non riuscita</translation>
    </message>
    <message>
        <source>保存失败：%1</source>
        <translation>Impossibile salvare: %1</translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation>Impossibile modificare l’impostazione</translation>
    </message>
    <message>
        <source>链接已更新</source>
        <translation>Link aggiornato</translation>
    </message>
    <message>
        <source> · 已设置密码</source>
        <translation> · con password</translation>
    </message>
    <message>
        <source> · 无密码</source>
        <translation> · senza password</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>Qualcosa è andato storto</translation>
    </message>
    <message>
        <source>链接已失效</source>
        <translation>Link disattivato</translation>
    </message>
    <message>
        <source>访客将无法再打开，云端文件仍保留</source>
        <translation>I visitatori non potranno più aprirlo; il file resta nello spazio cloud</translation>
    </message>
    <message>
        <source>Dravik · 上传完成</source>
        <translation>Dravik · Caricamento completato</translation>
    </message>
    <message>
        <source>Dravik · 正在上传 %1%</source>
        <translation>Dravik · Caricamento %1%</translation>
    </message>
    <message>
        <source>正在上传…</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>上传完成</source>
        <translation>Caricamento completato</translation>
    </message>
    <message>
        <source>Dravik 录屏 %1.%2</source>
        <translation>Registrazione Dravik %1.%2</translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation>Caricamento non riuscito</translation>
    </message>
    <message>
        <source>选择要编辑的图片</source>
        <translation>Scegli un’immagine da modificare</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</source>
        <translation>Immagini (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Impossibile aprire</translation>
    </message>
    <message>
        <source>无法读取图片：%1</source>
        <translation>Impossibile leggere l’immagine: %1</translation>
    </message>
    <message>
        <source>截图历史</source>
        <translation>Cronologia catture</translation>
    </message>
    <message>
        <source>图像文件已不存在，已从历史中移除这条记录</source>
        <translation>Il file immagine non esiste più; la voce è stata rimossa dalla cronologia</translation>
    </message>
    <message>
        <source>该历史记录的图像文件缺失</source>
        <translation>Manca il file immagine di questa voce</translation>
    </message>
    <message>
        <source>与「%1」冲突</source>
        <translation>In conflitto con «%1»</translation>
    </message>
    <message>
        <source>Dravik 快捷键注册失败</source>
        <translation>Dravik non è riuscito a registrare le scorciatoie</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Fissa</translation>
    </message>
    <message>
        <source>剪贴板里没有可贴的内容</source>
        <translation>Negli appunti non c’è niente da fissare</translation>
    </message>
    <message>
        <source>录屏失败</source>
        <translation>Registrazione non riuscita</translation>
    </message>
    <message>
        <source>摄像头不可用</source>
        <translation>Fotocamera non disponibile</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Salva come</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>Salva cattura</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg)</source>
        <translation>Immagini (*.png *.jpg)</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>Il file esiste già</translation>
    </message>
    <message>
        <source>“%1”已存在，要替换它吗？</source>
        <translation>«%1» esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation>Salva come…</translation>
    </message>
    <message>
        <source>放弃</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Impossibile salvare</translation>
    </message>
    <message>
        <source>换个位置保存这张截图？</source>
        <translation>Salvare la cattura in un’altra posizione?</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>Salvata</translation>
    </message>
    <message>
        <source>录制指南</source>
        <translation>Registra guida</translation>
    </message>
    <message>
        <source>请先结束当前的截图或录屏。</source>
        <translation>Termina prima la cattura o la registrazione in corso.</translation>
    </message>
    <message>
        <source>操作指南已保存，可在托盘「最近的指南」里打开。</source>
        <translation>Guida salvata. Aprila da «Guide recenti» nel menu dell’area di notifica.</translation>
    </message>
    <message>
        <source>操作指南</source>
        <translation>Guida passo passo</translation>
    </message>
    <message>
        <source>无法打开操作指南：%1</source>
        <translation>Impossibile aprire la guida: %1</translation>
    </message>
    <message>
        <source>整个屏幕</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>选择区域…</source>
        <translation>Seleziona area…</translation>
    </message>
    <message>
        <source>只记录某个应用：</source>
        <translation>Registra solo un’applicazione:</translation>
    </message>
    <message>
        <source>还没有操作指南</source>
        <translation>Ancora nessuna guida</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Cattura</translation>
    </message>
    <message>
        <source>长截图</source>
        <translation>Cattura a scorrimento</translation>
    </message>
    <message>
        <source>文字识别</source>
        <translation>Riconoscimento del testo</translation>
    </message>
    <message>
        <source>停止录屏</source>
        <translation>Interrompi registrazione</translation>
    </message>
    <message>
        <source>录屏</source>
        <translation>Registrazione dello schermo</translation>
    </message>
    <message>
        <source>指南录制范围</source>
        <translation>Area della guida</translation>
    </message>
    <message>
        <source>贴图剪贴板</source>
        <translation>Fissa appunti</translation>
    </message>
    <message>
        <source>关闭所有贴图</source>
        <translation>Chiudi tutte le immagini fissate</translation>
    </message>
    <message>
        <source>取消贴图点击穿透</source>
        <translation>Smetti di far passare i clic</translation>
    </message>
    <message>
        <source>截图历史…</source>
        <translation>Cronologia catture…</translation>
    </message>
    <message>
        <source>图片编辑…</source>
        <translation>Editor di immagini…</translation>
    </message>
    <message>
        <source>打开录像…</source>
        <translation>Apri registrazione…</translation>
    </message>
    <message>
        <source>最近的指南</source>
        <translation>Guide recenti</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>使用指南…</source>
        <translation>Guida utente…</translation>
    </message>
    <message>
        <source>发送反馈…</source>
        <translation>Invia feedback…</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>Verifica aggiornamenti…</translation>
    </message>
    <message>
        <source>退出 Dravik</source>
        <translation>Esci da Dravik</translation>
    </message>
    <message>
        <source>图片编辑</source>
        <translation>Editor di immagini</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n 个文件上传完成</source>
        <translation>
            <numerusform>%n file caricato</numerusform>
            <numerusform>%n file caricati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 条链接已复制</source>
        <translation>
            <numerusform>%n link copiato</numerusform>
            <numerusform>%n link copiati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1（%n 步）</source>
        <translation>
            <numerusform>%1 (%n passaggio)</numerusform>
            <numerusform>%1 (%n passaggi)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>停止录制指南（%n 步）</source>
        <translation>
            <numerusform>Interrompi guida (%n passaggio)</numerusform>
            <numerusform>Interrompi guida (%n passaggi)</numerusform>
        </translation>
    </message>
    <message>
        <source>打开系统设置</source>
        <translation>Apri impostazioni di sistema</translation>
    </message>
    <message>
        <source>稍后</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>需要屏幕录制权限</source>
        <translation>Serve il permesso di registrazione dello schermo</translation>
    </message>
    <message>
        <source>Dravik 需要「屏幕录制」权限才能截图。</source>
        <translation>Dravik ha bisogno del permesso di registrare lo schermo per catturare.</translation>
    </message>
    <message>
        <source>请在桌面的 设置 → 隐私 → 屏幕共享 中允许 Dravik 录制屏幕，然后重新触发截图（部分桌面需要重新登录）。</source>
        <translation>Consenti a Dravik di registrare lo schermo in Impostazioni → Privacy → Condivisione schermo del desktop, poi cattura di nuovo (alcuni desktop richiedono un nuovo accesso).</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Impossibile eliminare</translation>
    </message>
    <message>
        <source>已从云端删除</source>
        <translation>Eliminato dal cloud</translation>
    </message>
    <message>
        <source>链接已失效，本机历史记录仍保留</source>
        <translation>Link disattivato; la voce su questo computer resta</translation>
    </message>
    <message>
        <source>重命名失败</source>
        <translation>Impossibile rinominare</translation>
    </message>
    <message>
        <source>已重命名</source>
        <translation>Rinominato</translation>
    </message>
    <message>
        <source>「%1」未通过自动安全检查，链接已失效。</source>
        <translation>«%1» non ha superato il controllo di sicurezza automatico; il link è stato disattivato.</translation>
    </message>
    <message>
        <source>%1 个文件未通过自动安全检查，链接已失效。</source>
        <translation>%1 file non hanno superato il controllo di sicurezza automatico; i link sono stati disattivati.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>分享链接已被下架</source>
        <translation>Link di condivisione rimosso</translation>
    </message>
    <message>
        <source>导出完成</source>
        <translation>Esportazione completata</translation>
    </message>
    <message>
        <source>无法打开录像</source>
        <translation>Impossibile aprire la registrazione</translation>
    </message>
    <message>
        <source>打开录像</source>
        <translation>Apri registrazione</translation>
    </message>
    <message>
        <source>Dravik 录制 / 视频 (*.dravik *.mp4 *.mov)</source>
        <translation>Registrazioni Dravik / video (*.dravik *.mp4 *.mov)</translation>
    </message>
    <message>
        <source>分享失败</source>
        <translation>Condivisione non riuscita</translation>
    </message>
    <message numerus="yes">
        <source>上次录屏意外中断，已恢复 %n 段录像（最后约一秒可能缺失），可在截图历史中打开；文件在 %1</source>
        <translation>
            <numerusform>L’ultima registrazione è stata interrotta; è stata recuperata %n registrazione (può mancare l’ultimo secondo). Aprila dalla cronologia; il file è in %1</numerusform>
            <numerusform>L’ultima registrazione è stata interrotta; sono state recuperate %n registrazioni (può mancare l’ultimo secondo). Aprile dalla cronologia; i file sono in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>上次录屏意外中断，已恢复 %n 段录像（最后约一秒可能缺失），文件在 %1</source>
        <translation>
            <numerusform>L’ultima registrazione è stata interrotta; è stata recuperata %n registrazione (può mancare l’ultimo secondo). Il file è in %1</numerusform>
            <numerusform>L’ultima registrazione è stata interrotta; sono state recuperate %n registrazioni (può mancare l’ultimo secondo). I file sono in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 段中断的录屏没有可用的画面，已删除。</source>
        <translation>
            <numerusform>%n registrazione interrotta non aveva video utilizzabile ed è stata rimossa.</numerusform>
            <numerusform>%n registrazioni interrotte non avevano video utilizzabile e sono state rimosse.</numerusform>
        </translation>
    </message>
    <message>
        <source>上次导出没有完成，未保存：%1。未完成的临时文件已删除，请重新导出。</source>
        <translation>L’ultima esportazione non è terminata e non è stata salvata: %1. I file temporanei incompleti sono stati rimossi; esporta di nuovo.</translation>
    </message>
    <message>
        <source>已恢复上次中断的工作</source>
        <translation>Lavoro interrotto recuperato</translation>
    </message>
    <message>
        <source>%1 不可用</source>
        <translation>%1 non funziona</translation>
    </message>
    <message>
        <source>%1
在「设置 › 快捷键」中换一个组合；被其他程序占用的组合在那个程序放开后自动恢复。</source>
        <translation>%1
Scegli un’altra combinazione in Impostazioni › Scorciatoie. Una combinazione occupata da un altro programma torna a funzionare da sola appena quel programma la libera.</translation>
    </message>
    <message>
        <source>录制的部分内容无法读取</source>
        <translation>Non è stato possibile leggere parte della registrazione</translation>
    </message>
    <message>
        <source>正在生成 PDF…</source>
        <translation>Creazione del PDF…</translation>
    </message>
    <message>
        <source>未能写入剪贴板，请点“复制链接”重试</source>
        <translation>Non copiato: clicca di nuovo «Copia link»</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Non copiato</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>Impossibile scrivere negli appunti. Riprova</translation>
    </message>
    <message>
        <source>上次把录屏转成 GIF 时程序意外退出，GIF 没有保存下来。录像本身是完整的，已放进截图历史：在那里打开它，用「导出为 GIF 动图…」重新生成。文件在 %1</source>
        <translation>Dravik si è chiuso in modo imprevisto mentre convertiva l’ultima registrazione dello schermo in GIF, quindi la GIF non è stata salvata. La registrazione è completa ed è nella cronologia catture: aprila da lì e scegli «Esporta come GIF…» per creare di nuovo la GIF. Il file è %1</translation>
    </message>
    <message>
        <source>上次把录屏转成 GIF 时程序意外退出，GIF 没有保存下来。录像本身是完整的，文件在 %1：用托盘菜单的「打开录像…」打开它，再用「导出为 GIF 动图…」重新生成。</source>
        <translation>Dravik si è chiuso in modo imprevisto mentre convertiva l’ultima registrazione dello schermo in GIF, quindi la GIF non è stata salvata. La registrazione è completa; il file è %1. Aprila con «Apri registrazione…» nel menu dell’area di notifica e scegli «Esporta come GIF…» per creare di nuovo la GIF.</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>Impossibile aprire il file</translation>
    </message>
    <message>
        <source>这是一个文件夹。Dravik 只能打开图片和录像（.dravik、.mp4、.mov）。</source>
        <translation>Questa è una cartella. Dravik può aprire solo immagini e registrazioni (.dravik, .mp4, .mov).</translation>
    </message>
    <message>
        <source>这不是普通文件。Dravik 只能打开图片和录像（.dravik、.mp4、.mov）。</source>
        <translation>Non è un file normale. Dravik può aprire solo immagini e registrazioni (.dravik, .mp4, .mov).</translation>
    </message>
    <message>
        <source>已保存到 %1</source>
        <translation>Salvato in %1</translation>
    </message>
</context>
<context>
    <name>dravik::ImageLoad</name>
    <message>
        <source>图片太大，无法打开（%1 × %2）</source>
        <translation>Questa immagine è troppo grande per essere aperta (%1 × %2)</translation>
    </message>
    <message>
        <source>无法读取此文件：文件不存在或无权访问</source>
        <translation>Impossibile leggere questo file: non esiste o non hai accesso</translation>
    </message>
    <message>
        <source>无法读取此文件：不是图片</source>
        <translation>Impossibile leggere questo file: non è un&apos;immagine</translation>
    </message>
    <message>
        <source>无法读取此图片：文件已损坏或不完整</source>
        <translation>Impossibile leggere questa immagine: il file è danneggiato o incompleto</translation>
    </message>
    <message>
        <source>无法打开图片</source>
        <translation>Impossibile aprire l&apos;immagine</translation>
    </message>
    <message>
        <source>剪贴板里没有图片</source>
        <translation>Negli appunti non c&apos;è nessuna immagine</translation>
    </message>
</context>
<context>
    <name>dravik::RecordController</name>
    <message>
        <source>摄像头无法录制：%1</source>
        <translation>La fotocamera non può registrare: %1</translation>
    </message>
    <message>
        <source>未授予输入监控权限：本次录制不会记录鼠标 / 按键。请允许 Dravik 读取键盘和鼠标事件后重新录制。</source>
        <translation>Il monitoraggio dell’input non è consentito, quindi la registrazione non mostrerà mouse e tasti. Consenti a Dravik di leggere gli eventi di tastiera e mouse e registra di nuovo.</translation>
    </message>
    <message>
        <source>录制失败</source>
        <translation>Registrazione non riuscita</translation>
    </message>
    <message>
        <source>没有找到可用的麦克风：请接入麦克风，并在声音设置里选择它作为输入设备</source>
        <translation>Nessun microfono utilizzabile. Collegane uno e sceglilo come ingresso nelle impostazioni audio.</translation>
    </message>
    <message>
        <source>保存 GIF</source>
        <translation>Salva GIF</translation>
    </message>
    <message>
        <source>保存录像</source>
        <translation>Salva registrazione</translation>
    </message>
    <message>
        <source>GIF 动图 (*.gif)</source>
        <translation>Animazione GIF (*.gif)</translation>
    </message>
    <message>
        <source>MP4 视频 (*.mp4)</source>
        <translation>Video MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>无法写入：%1</source>
        <translation>Impossibile scrivere: %1</translation>
    </message>
    <message>
        <source>正在合成 GIF…</source>
        <translation>Creazione della GIF…</translation>
    </message>
    <message>
        <source>GIF 合成失败：%1</source>
        <translation>Impossibile creare la GIF: %1</translation>
    </message>
    <message>
        <source>这次录制没有麦克风声音：没有找到可用的麦克风。请接入麦克风，并在声音设置里把它选为输入设备。</source>
        <translation>Questa registrazione non ha l’audio del microfono: non è stato trovato alcun microfono disponibile. Collegane uno e sceglilo come dispositivo di ingresso nelle impostazioni audio.</translation>
    </message>
    <message>
        <source>摄像头不可用</source>
        <translation>Fotocamera non disponibile</translation>
    </message>
    <message>
        <source>录制声音</source>
        <translation>Audio della registrazione</translation>
    </message>
    <message>
        <source>录屏权限</source>
        <translation>Permesso di registrazione dello schermo</translation>
    </message>
</context>
<context>
    <name>dravik::StepRecordController</name>
    <message>
        <source>录制指南需要「输入监控」权限来记录点击：请在 系统设置 → 隐私与安全性 → 输入监控 里勾选 Dravik，然后重试。</source>
        <translation>Le guide passo passo hanno bisogno del permesso di monitorare l’input per registrare i clic. Concedilo a Dravik e riprova.</translation>
    </message>
    <message>
        <source>无法创建操作指南目录</source>
        <translation>Impossibile creare la cartella della guida</translation>
    </message>
    <message>
        <source>整个屏幕</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>选区 %1×%2</source>
        <translation>Selezione %1×%2</translation>
    </message>
    <message>
        <source>无法开始取帧（需要「屏幕录制」权限）</source>
        <translation>Impossibile acquisire fotogrammi (serve il permesso di registrazione dello schermo)</translation>
    </message>
    <message>
        <source>无法监听鼠标点击</source>
        <translation>Impossibile rilevare i clic del mouse</translation>
    </message>
    <message>
        <source>无法保存第 %1 步的截图：%2</source>
        <translation>Impossibile salvare la cattura del passaggio %1: %2</translation>
    </message>
    <message>
        <source>无法保存操作指南，已录制的截图保留在：%1</source>
        <translation>Impossibile salvare la guida; le catture registrate restano in %1</translation>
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
        <translation>Affianca</translation>
    </message>
    <message>
        <source>右下角</source>
        <translation>In basso a destra</translation>
    </message>
    <message>
        <source>左下角</source>
        <translation>In basso a sinistra</translation>
    </message>
    <message>
        <source>右上角</source>
        <translation>In alto a destra</translation>
    </message>
    <message>
        <source>左上角</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message>
        <source>顶部居中</source>
        <translation>In alto al centro</translation>
    </message>
    <message>
        <source>底部居中</source>
        <translation>In basso al centro</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Al centro</translation>
    </message>
    <message>
        <source>年月日</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>时分秒</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>时</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>12时</source>
        <translation>Ora (12 h)</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Secondo</translation>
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
        <translation>Combinazione di tasti non valida</translation>
    </message>
    <message>
        <source>不支持的按键</source>
        <translation>Tasto non supportato</translation>
    </message>
    <message>
        <source>无法安装键盘钩子（错误码 %1）</source>
        <translation>Impossibile installare l’hook della tastiera (errore %1)</translation>
    </message>
    <message>
        <source>该组合键已被其他程序占用</source>
        <translation>Un altro programma usa già questa combinazione</translation>
    </message>
</context>
<context>
    <name>dravik::platform::LinuxInputMonitor</name>
    <message>
        <source>无法安装键鼠监听</source>
        <translation>Impossibile monitorare tastiera e mouse</translation>
    </message>
</context>
<context>
    <name>dravik::platform::LinuxScreenCapturer</name>
    <message>
        <source>抓取屏幕失败：%1</source>
        <translation>Impossibile catturare lo schermo: %1</translation>
    </message>
</context>
<context>
    <name>dravik::platform::LinuxUpdater</name>
    <message>
        <source>检查更新失败：%1</source>
        <translation>Impossibile verificare gli aggiornamenti: %1</translation>
    </message>
    <message>
        <source>当前已是最新版本。</source>
        <translation>Hai la versione più recente.</translation>
    </message>
    <message>
        <source>下载地址必须使用 HTTPS</source>
        <translation>L’indirizzo di download deve usare HTTPS</translation>
    </message>
    <message>
        <source>更新没有有效的签名</source>
        <translation>L’aggiornamento non ha una firma valida</translation>
    </message>
    <message>
        <source>下载更新失败：%1</source>
        <translation>Impossibile scaricare l’aggiornamento: %1</translation>
    </message>
    <message>
        <source>下载的更新未通过签名校验，已丢弃。</source>
        <translation>L’aggiornamento scaricato non ha superato la verifica della firma ed è stato eliminato.</translation>
    </message>
    <message>
        <source>无法写入 %1</source>
        <translation>Impossibile scrivere %1</translation>
    </message>
    <message>
        <source>新版本 %1 已下载并通过签名校验，保存在：
%2
请退出 Dravik 后用系统的软件包工具安装。</source>
        <translation>La versione %1 è stata scaricata e la firma verificata. Si trova in:
%2
Esci da Dravik e installala con il gestore di pacchetti del sistema.</translation>
    </message>
    <message>
        <source>Dravik 更新</source>
        <translation>Aggiornamento di Dravik</translation>
    </message>
</context>
<context>
    <name>dravik::record::Package</name>
    <message>
        <source>无法把录制解压到临时文件夹 %1：磁盘可能已满，或者没有写入权限。请腾出磁盘空间后再试。</source>
        <translation>Impossibile estrarre la registrazione nella cartella temporanea %1: il disco potrebbe essere pieno o la scrittura non è consentita. Libera spazio sul disco e riprova.</translation>
    </message>
    <message>
        <source>「%1」不是完整的 Dravik 录制：文件可能已损坏，或者复制、下载没有完成。如果还有原文件，请重新复制一份再打开。</source>
        <translation>«%1» non è una registrazione Dravik completa: il file potrebbe essere danneggiato o una copia o un download non è terminato. Se hai ancora l’originale, copialo di nuovo e apri la nuova copia.</translation>
    </message>
    <message>
        <source>找不到文件「%1」：它可能已被移动或删除。</source>
        <translation>Impossibile trovare il file «%1»: potrebbe essere stato spostato o eliminato.</translation>
    </message>
    <message>
        <source>没有读取文件「%1」的权限。</source>
        <translation>Non hai i permessi per leggere il file «%1».</translation>
    </message>
    <message>
        <source>「%1」里没有视频，无法打开：它可能不是 Dravik 保存的录制，或者已损坏。</source>
        <translation>«%1» non contiene video e non può essere aperto: potrebbe non essere una registrazione salvata da Dravik, oppure è danneggiato.</translation>
    </message>
    <message>
        <source>保存已取消。</source>
        <translation>Il salvataggio è stato annullato.</translation>
    </message>
    <message>
        <source>不能把工程保存在录制本身的视频文件上：请换一个文件名。</source>
        <translation>Non è possibile salvare il progetto sopra il file video della registrazione stessa: scegli un altro nome di file.</translation>
    </message>
</context>
<context>
    <name>dravik::ui::AttributeBar</name>
    <message>
        <source>系统默认</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>更多颜色</source>
        <translation>Altri colori</translation>
    </message>
    <message>
        <source>当前颜色</source>
        <translation>Colore attuale</translation>
    </message>
    <message>
        <source>粗细</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>水印文字，点右侧时钟插入时间</source>
        <translation>Testo della filigrana; fai clic sull’orologio per inserire l’ora</translation>
    </message>
    <message>
        <source>插入时间</source>
        <translation>Inserisci ora</translation>
    </message>
    <message>
        <source>水印排布方式</source>
        <translation>Disposizione della filigrana</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>字号</source>
        <translation>Dimensione carattere</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Ellisse</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Freccia</translation>
    </message>
    <message>
        <source>楔形</source>
        <translation>Cuneo</translation>
    </message>
    <message>
        <source>空心</source>
        <translation>Vuota</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>双向</source>
        <translation>Doppia</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>智能整行：划过文字自动标记整行（需要文字识别）</source>
        <translation>Riga intelligente: passando sul testo si segna l’intera riga (richiede il riconoscimento del testo)</translation>
    </message>
    <message>
        <source>智能整行</source>
        <translation>Riga intelligente</translation>
    </message>
    <message>
        <source>点击或拖动，擦除碰到的标注</source>
        <translation>Fai clic o trascina per cancellare le annotazioni toccate</translation>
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
        <translation>Numero: i successivi si adeguano da soli (senza selezione è il prossimo numero inserito)</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <source>模糊</source>
        <translation>Sfocatura</translation>
    </message>
    <message>
        <source>模糊强度</source>
        <translation>Intensità sfocatura</translation>
    </message>
    <message>
        <source>马赛克块大小</source>
        <translation>Dimensione blocchi</translation>
    </message>
    <message>
        <source>只删主体，保留框内的背景</source>
        <translation>Rimuovi solo il soggetto, mantieni lo sfondo nel riquadro</translation>
    </message>
    <message>
        <source>整个框都补掉</source>
        <translation>Riempi tutto il riquadro</translation>
    </message>
    <message>
        <source>淡</source>
        <translation>Leggero</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>深</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>在画面上滚轮调整放大倍数</source>
        <translation>Scorri sull’immagine per cambiare lo zoom</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Arrotondamento</translation>
    </message>
</context>
<context>
    <name>dravik::ui::BackgroundPanel</name>
    <message>
        <source>背景</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>不使用背景</source>
        <translation>Senza sfondo</translation>
    </message>
    <message>
        <source>纯色</source>
        <translation>Tinta unita</translation>
    </message>
    <message>
        <source>渐变</source>
        <translation>Sfumatura</translation>
    </message>
    <message>
        <source>生成的渐变背景</source>
        <translation>Sfondo sfumato generato</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>使用照片作背景</source>
        <translation>Usa una foto come sfondo</translation>
    </message>
    <message>
        <source>模糊</source>
        <translation>Sfocatura</translation>
    </message>
    <message>
        <source>模糊当前图片作背景</source>
        <translation>Usa una copia sfocata di questa immagine come sfondo</translation>
    </message>
    <message>
        <source>未使用背景。下方的内边距 / 圆角 / 阴影仍可调整。</source>
        <translation>Senza sfondo. Spaziatura, angoli e ombra qui sotto restano regolabili.</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>照片</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>已选择照片 · 点击更换</source>
        <translation>Foto scelta · fai clic per cambiarla</translation>
    </message>
    <message>
        <source>上传照片</source>
        <translation>Carica foto</translation>
    </message>
    <message>
        <source>模糊程度</source>
        <translation>Sfocatura</translation>
    </message>
    <message>
        <source>轻度</source>
        <translation>Leggera</translation>
    </message>
    <message>
        <source>深度</source>
        <translation>Forte</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>选择模糊背景图片</source>
        <translation>Scegli l’immagine da sfocare per lo sfondo</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>Immagini (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>比例</source>
        <translation>Proporzioni</translation>
    </message>
    <message>
        <source>边距</source>
        <translation>Margine</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Arrotondamento</translation>
    </message>
    <message>
        <source>阴影</source>
        <translation>Ombra</translation>
    </message>
    <message>
        <source>内边距</source>
        <translation>Spaziatura</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>L</translation>
    </message>
    <message>
        <source>高</source>
        <translation>A</translation>
    </message>
    <message>
        <source>随机配色</source>
        <translation>Colori casuali</translation>
    </message>
    <message>
        <source>重置全部</source>
        <translation>Reimposta tutto</translation>
    </message>
    <message>
        <source>选择背景照片</source>
        <translation>Scegli una foto di sfondo</translation>
    </message>
    <message>
        <source>图片主色</source>
        <translation>Colori dell’immagine</translation>
    </message>
    <message>
        <source>配色</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>种子  %1</source>
        <translation>Seme  %1</translation>
    </message>
    <message>
        <source>随机</source>
        <translation>Casuale</translation>
    </message>
    <message>
        <source>无背景</source>
        <translation>Senza sfondo</translation>
    </message>
    <message>
        <source>自己</source>
        <translation>Se stessa</translation>
    </message>
    <message>
        <source>用这张图自己（模糊后）当背景</source>
        <translation>Usa questa immagine sfocata come sfondo</translation>
    </message>
    <message>
        <source>系统壁纸</source>
        <translation>Sfondo del desktop</translation>
    </message>
    <message>
        <source>把当前桌面壁纸作为背景</source>
        <translation>Usa lo sfondo attuale del desktop</translation>
    </message>
    <message>
        <source>我的照片</source>
        <translation>La mia foto</translation>
    </message>
    <message>
        <source>点击更换照片</source>
        <translation>Fai clic per cambiare foto</translation>
    </message>
    <message>
        <source>选择一张自己的照片作为背景</source>
        <translation>Scegli una tua foto come sfondo</translation>
    </message>
    <message>
        <source>画面</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>更多设置</source>
        <translation>Altre impostazioni</translation>
    </message>
</context>
<context>
    <name>dravik::ui::BusyCard</name>
    <message>
        <source>已复制</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>复制链接</source>
        <translation>Copia link</translation>
    </message>
    <message>
        <source>设置密码</source>
        <translation>Imposta password</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Non copiato</translation>
    </message>
</context>
<context>
    <name>dravik::ui::CaptureOverlay</name>
    <message>
        <source>%1 收在这里，点箭头展开，还可自行配置</source>
        <translation>%1 sono riposti qui. Fai clic sulla freccia per mostrarli o personalizza la barra degli strumenti.</translation>
    </message>
    <message>
        <source>长截图没有拼出内容，再次操作将输出当前选区</source>
        <translation>La cattura a scorrimento non ha unito nulla; ripetendo si otterrà la selezione attuale</translation>
    </message>
    <message>
        <source>请先框选要拼接的区域</source>
        <translation>Seleziona prima l’area da unire</translation>
    </message>
    <message>
        <source>选区太小，长截图需要一块足够大的区域</source>
        <translation>La selezione è troppo piccola per una cattura a scorrimento</translation>
    </message>
    <message>
        <source>没有拼出内容：滚动页面后再试</source>
        <translation>Ancora niente di unito: scorri la pagina e riprova</translation>
    </message>
    <message>
        <source>Shift 切换 · C 复制</source>
        <translation>Shift formato · C copia</translation>
    </message>
    <message>
        <source>滚轮</source>
        <translation>Rotellina</translation>
    </message>
    <message>
        <source>调整粗细</source>
        <translation>Cambia spessore</translation>
    </message>
    <message>
        <source>Shift + 拖拽</source>
        <translation>Shift + trascina</translation>
    </message>
    <message>
        <source>保持正方形</source>
        <translation>Mantieni quadrato</translation>
    </message>
    <message>
        <source>保持正圆</source>
        <translation>Mantieni cerchio</translation>
    </message>
    <message>
        <source>起点到光标画直线</source>
        <translation>Linea retta dall’inizio al puntatore</translation>
    </message>
    <message>
        <source>拖拽</source>
        <translation>Trascina</translation>
    </message>
    <message>
        <source>框选范围，整块高亮</source>
        <translation>Riquadra un’area per evidenziarla</translation>
    </message>
    <message>
        <source>点击 / 拖动</source>
        <translation>Clic / trascina</translation>
    </message>
    <message>
        <source>擦除碰到的标注</source>
        <translation>Cancella le annotazioni toccate</translation>
    </message>
    <message>
        <source>点击</source>
        <translation>Fai clic</translation>
    </message>
    <message>
        <source>添加序号</source>
        <translation>Aggiungi numero</translation>
    </message>
    <message>
        <source>给选中的序号输入文字</source>
        <translation>Scrivi un testo per il numero selezionato</translation>
    </message>
    <message>
        <source>调整字号</source>
        <translation>Cambia dimensione carattere</translation>
    </message>
    <message>
        <source>框选要打码的区域</source>
        <translation>Riquadra l’area da nascondere</translation>
    </message>
    <message>
        <source>调整马赛克 / 模糊强度</source>
        <translation>Cambia intensità di mosaico / sfocatura</translation>
    </message>
    <message>
        <source>框选</source>
        <translation>Riquadra</translation>
    </message>
    <message>
        <source>用周围背景覆盖遮住内容</source>
        <translation>Copri il contenuto con lo sfondo circostante</translation>
    </message>
    <message>
        <source>框选高亮区域，周围压暗</source>
        <translation>Riquadra l’area da mettere in risalto; il resto si scurisce</translation>
    </message>
    <message>
        <source>正方形 / 正圆</source>
        <translation>Quadrato / cerchio</translation>
    </message>
    <message>
        <source>输入文字</source>
        <translation>Scrivi testo</translation>
    </message>
    <message>
        <source>在属性栏输入后立即出现水印</source>
        <translation>Scrivi nella barra delle proprietà e la filigrana appare subito</translation>
    </message>
    <message>
        <source>点击时间块</source>
        <translation>Clic su un blocco orario</translation>
    </message>
    <message>
        <source>插入当前时间（退格整块删除）</source>
        <translation>Inserisci l’ora attuale (Backspace cancella l’intero blocco)</translation>
    </message>
    <message>
        <source>调整透明度</source>
        <translation>Cambia opacità</translation>
    </message>
    <message>
        <source>Shift + 滚轮</source>
        <translation>Shift + rotellina</translation>
    </message>
    <message>
        <source>调整大小</source>
        <translation>Cambia dimensione</translation>
    </message>
    <message>
        <source>框选要放大的区域</source>
        <translation>Riquadra l’area da ingrandire</translation>
    </message>
    <message>
        <source>调整放大倍数</source>
        <translation>Cambia zoom</translation>
    </message>
    <message>
        <source>添加文字</source>
        <translation>Aggiungi testo</translation>
    </message>
    <message>
        <source>快速录制</source>
        <translation>Registrazione rapida</translation>
    </message>
    <message>
        <source>光标 / 点击 / 按键录进画面，录完弹出保存框</source>
        <translation>Registra puntatore, clic e tasti nel video, poi chiede dove salvare</translation>
    </message>
    <message>
        <source>录制 GIF</source>
        <translation>Registra GIF</translation>
    </message>
    <message>
        <source>同上，录完自动转成动图</source>
        <translation>Lo stesso, poi converte in GIF</translation>
    </message>
    <message>
        <source>录制并编辑</source>
        <translation>Registra e modifica</translation>
    </message>
    <message>
        <source>光标 / 按键不烧录进画面，录完进编辑页加特效</source>
        <translation>Puntatore e tasti separati; al termine si apre l’editor per gli effetti</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>调整录制范围</source>
        <translation>Regola l’area di registrazione</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Interrompi registrazione</translation>
    </message>
    <message>
        <source>取消录屏</source>
        <translation>Annulla registrazione</translation>
    </message>
    <message>
        <source>拖拽文字</source>
        <translation>Trascina sul testo</translation>
    </message>
    <message>
        <source>像文本一样选中（可跨行）</source>
        <translation>Seleziona come testo (anche su più righe)</translation>
    </message>
    <message>
        <source>点击文字</source>
        <translation>Clic sul testo</translation>
    </message>
    <message>
        <source>选中整行（Ctrl / Shift 多选）</source>
        <translation>Seleziona la riga (Ctrl / Shift per più righe)</translation>
    </message>
    <message>
        <source>复制所选文字（没选 = 全部）</source>
        <translation>Copia il testo selezionato (tutto se non c’è selezione)</translation>
    </message>
    <message>
        <source>关闭文字识别</source>
        <translation>Chiudi riconoscimento del testo</translation>
    </message>
    <message>
        <source>取消截图</source>
        <translation>Annulla cattura</translation>
    </message>
    <message>
        <source>快速复制</source>
        <translation>Copia rapida</translation>
    </message>
    <message>
        <source>框选全屏</source>
        <translation>Seleziona schermo intero</translation>
    </message>
    <message>
        <source>复制选区</source>
        <translation>Copia selezione</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>Salva cattura</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Fissa</translation>
    </message>
    <message>
        <source>上一个历史截图</source>
        <translation>Cattura precedente in cronologia</translation>
    </message>
    <message>
        <source>下一个历史截图</source>
        <translation>Cattura successiva in cronologia</translation>
    </message>
    <message>
        <source>请先拖拽选定识别区域</source>
        <translation>Trascina prima per scegliere l’area da riconoscere</translation>
    </message>
    <message>
        <source>正在识别...</source>
        <translation>Riconoscimento…</translation>
    </message>
    <message>
        <source>文字识别失败，请重试</source>
        <translation>Riconoscimento del testo non riuscito. Riprova.</translation>
    </message>
    <message>
        <source>未识别到文字，请重试</source>
        <translation>Nessun testo trovato. Riprova.</translation>
    </message>
    <message>
        <source>已复制全部文字</source>
        <translation>Tutto il testo copiato</translation>
    </message>
    <message>
        <source>已复制所选文字</source>
        <translation>Testo selezionato copiato</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>Impossibile scrivere negli appunti. Riprova</translation>
    </message>
    <message>
        <source>现在滚动页面，滚完按 Enter</source>
        <translation>Scorri la pagina ora, poi premi Enter</translation>
    </message>
    <message>
        <source>有些行没能拼上：往回滚动，再慢一些</source>
        <translation>Si perdono righe: torna indietro, più lentamente</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ColorBoard</name>
    <message>
        <source>十六进制颜色值（例如 F93442）</source>
        <translation>Valore esadecimale (per esempio F93442)</translation>
    </message>
    <message>
        <source>色板</source>
        <translation>Tavolozza</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>恢复成默认的 10 个预设色（自己加的、删掉的、排过序的都还原）</source>
        <translation>Ripristina i 10 colori predefiniti (annulla aggiunte, rimozioni e riordini)</translation>
    </message>
    <message>
        <source>色板是空的：点 ＋ 加入当前颜色，或点「重置」恢复默认。按住色块拖动可以调整顺序</source>
        <translation>La tavolozza è vuota. Fai clic su ＋ per aggiungere il colore attuale o su «Reimposta». Trascina un colore per riordinarlo.</translation>
    </message>
</context>
<context>
    <name>dravik::ui::EditCanvas</name>
    <message>
        <source>裁切区域无效</source>
        <translation>Area di ritaglio non valida</translation>
    </message>
    <message>
        <source>裁剪完成</source>
        <translation>Ritagliata</translation>
    </message>
</context>
<context>
    <name>dravik::ui::EditHomeWindow</name>
    <message>
        <source>点击选择图片，或把图片拖到这里</source>
        <translation>Fai clic per scegliere un’immagine o trascinala qui</translation>
    </message>
    <message>
        <source>支持 PNG / JPG / WebP / BMP / GIF</source>
        <translation>PNG, JPG, WebP, BMP e GIF</translation>
    </message>
    <message>
        <source>图片编辑</source>
        <translation>Editor di immagini</translation>
    </message>
    <message>
        <source>选一张图片开始：加背景、裁剪、拼接、标注，一次完成。</source>
        <translation>Scegli un’immagine per iniziare: sfondo, ritaglio, unione e annotazioni in un solo posto.</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Scegli immagine</translation>
    </message>
    <message>
        <source>从剪贴板打开</source>
        <translation>Apri dagli appunti</translation>
    </message>
    <message>
        <source>最近的截图</source>
        <translation>Catture recenti</translation>
    </message>
    <message>
        <source>查看全部</source>
        <translation>Mostra tutto</translation>
    </message>
    <message>
        <source>还没有截图历史。截一张图，它就会出现在这里。</source>
        <translation>Ancora nessuna cattura. Fanne una e apparirà qui.</translation>
    </message>
    <message>
        <source>查看全部（%1）</source>
        <translation>Mostra tutto (%1)</translation>
    </message>
    <message>
        <source>%1（图像缺失）</source>
        <translation>%1 (immagine mancante)</translation>
    </message>
    <message>
        <source>删除这条历史</source>
        <translation>Elimina questa voce</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>这张截图和它的文件会被删除，无法恢复。</source>
        <translation>La cattura e il suo file verranno eliminati definitivamente.</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Impossibile eliminare</translation>
    </message>
    <message>
        <source>这条历史没有删除，它可能已不存在，或文件无法写入。</source>
        <translation>La voce non è stata eliminata. Forse non esiste più o il suo file non è modificabile.</translation>
    </message>
    <message>
        <source>选择要编辑的图片</source>
        <translation>Scegli un’immagine da modificare</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</source>
        <translation>Immagini (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</translation>
    </message>
</context>
<context>
    <name>dravik::ui::EditNoticeBar</name>
    <message>
        <source>关闭</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>dravik::ui::EditWindow</name>
    <message>
        <source>图片编辑</source>
        <translation>Editor di immagini</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>适应窗口</source>
        <translation>Adatta alla finestra</translation>
    </message>
    <message>
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message>
        <source>展开侧边栏</source>
        <translation>Mostra barra laterale</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Fissa</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>收起侧边栏</source>
        <translation>Nascondi barra laterale</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>拼接</source>
        <translation>Unisci</translation>
    </message>
    <message>
        <source>标注</source>
        <translation>Annota</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>选择一个工具后，在这里调整它的样式。</source>
        <translation>Scegli uno strumento per regolarne qui lo stile.</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>比例</source>
        <translation>Proporzioni</translation>
    </message>
    <message>
        <source>自由</source>
        <translation>Libero</translation>
    </message>
    <message>
        <source>原始</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>旋转与翻转</source>
        <translation>Ruota e rifletti</translation>
    </message>
    <message>
        <source>向左旋转 90°</source>
        <translation>Ruota di 90° a sinistra</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Rifletti orizzontalmente</translation>
    </message>
    <message>
        <source>旋转图片</source>
        <translation>Ruota immagine</translation>
    </message>
    <message>
        <source>旋转需要先将背景和标注合成到图片上，合成后背景和标注将无法编辑。是否继续？</source>
        <translation>Ruotando, sfondo e annotazioni vengono uniti all’immagine e non saranno più modificabili. Continuare?</translation>
    </message>
    <message>
        <source>镜像翻转</source>
        <translation>Rifletti immagine</translation>
    </message>
    <message>
        <source>翻转需要先将背景和标注合成到图片上，合成后背景和标注将无法编辑。是否继续？</source>
        <translation>Riflettendo, sfondo e annotazioni vengono uniti all’immagine e non saranno più modificabili. Continuare?</translation>
    </message>
    <message>
        <source>合并</source>
        <translation>Unisci</translation>
    </message>
    <message>
        <source>留在拼接</source>
        <translation>Resta nell’unione</translation>
    </message>
    <message>
        <source>先合并成一张图片</source>
        <translation>Prima unisci in un’unica immagine</translation>
    </message>
    <message>
        <source>裁剪和旋转要先把拼接的图片合并成一张图片，图片之间的空隙会变成透明。合并后就不能再单独调整每张图的位置和大小了。</source>
        <translation>Prima di ritagliare o ruotare, le immagini unite diventano un’unica immagine; gli spazi diventano trasparenti. Dopo non potrai più spostare o ridimensionare le singole immagini.</translation>
    </message>
    <message>
        <source>选择截图</source>
        <translation>Scegli cattura</translation>
    </message>
    <message>
        <source>导入图片</source>
        <translation>Importa immagine</translation>
    </message>
    <message>
        <source>自动吸附</source>
        <translation>Aggancio</translation>
    </message>
    <message>
        <source>拼合</source>
        <translation>Unisci</translation>
    </message>
    <message>
        <source>拖入图片或点上面的按钮添加；拖动图片移动位置，拖四角缩放，点右上角 × 删除。</source>
        <translation>Trascina qui le immagini o usa i pulsanti sopra. Trascina un’immagine per spostarla, gli angoli per ridimensionarla, × per rimuoverla.</translation>
    </message>
    <message>
        <source>图片可以随时回到这里继续调整位置和大小，标注不会跟着动。裁剪和旋转前要先点「拼合」合成一张图片，空隙会变成透明。</source>
        <translation>Puoi tornare qui quando vuoi per spostare e ridimensionare le immagini; le annotazioni restano ferme. Prima di ritagliare o ruotare, fai clic su «Unisci»; gli spazi diventano trasparenti.</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</source>
        <translation>Immagini (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</translation>
    </message>
    <message numerus="yes">
        <source>已插入 %n 张</source>
        <translation>
            <numerusform>%n immagine inserita</numerusform>
            <numerusform>%n immagini inserite</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dravik::ui::FeedbackDialog</name>
    <message>
        <source>发送反馈</source>
        <translation>Invia feedback</translation>
    </message>
    <message>
        <source>告诉我们哪里不对，或者你想要什么。留下邮箱的话，我们会直接回复你。</source>
        <translation>Dicci cosa non va o cosa vorresti. Lascia la tua email e ti risponderemo.</translation>
    </message>
    <message>
        <source>出了问题</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>功能建议</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>其它咨询</source>
        <translation>Altra domanda</translation>
    </message>
    <message>
        <source>发生了什么？你期望的是什么？复现步骤越具体越好。</source>
        <translation>Cosa è successo e cosa ti aspettavi? Più i passaggi sono precisi, meglio è.</translation>
    </message>
    <message>
        <source>联系邮箱（可选，用于回复你）</source>
        <translation>La tua email (facoltativa, per la risposta)</translation>
    </message>
    <message>
        <source>添加截图…</source>
        <translation>Aggiungi cattura…</translation>
    </message>
    <message>
        <source>粘贴剪贴板里的图</source>
        <translation>Incolla immagine dagli appunti</translation>
    </message>
    <message>
        <source>附带环境信息</source>
        <translation>Allega informazioni di sistema</translation>
    </message>
    <message>
        <source>附带最近的运行日志（最多 500 KB）</source>
        <translation>Allega il registro recente (fino a 500 KB)</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>选择截图</source>
        <translation>Scegli cattura</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.webp *.bmp *.gif)</source>
        <translation>Immagini (*.png *.jpg *.jpeg *.webp *.bmp *.gif)</translation>
    </message>
    <message>
        <source>这张图读不出来：%1</source>
        <translation>Impossibile leggere l’immagine: %1</translation>
    </message>
    <message>
        <source>剪贴板里没有图片。</source>
        <translation>Negli appunti non c’è un’immagine.</translation>
    </message>
    <message>
        <source>发送中…</source>
        <translation>Invio…</translation>
    </message>
    <message>
        <source>请多写几个字，让我们知道发生了什么。</source>
        <translation>Scrivi qualcosa in più, così capiamo cosa è successo.</translation>
    </message>
    <message>
        <source>邮箱格式不对（可以留空）。</source>
        <translation>L’email non è valida (puoi lasciarla vuota).</translation>
    </message>
    <message>
        <source>反馈服务暂时不可用。</source>
        <translation>Il servizio di feedback non è disponibile al momento.</translation>
    </message>
    <message>
        <source>已收到，谢谢！反馈编号 %1。</source>
        <translation>Ricevuto, grazie! Feedback n. %1.</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>最近发得有点频繁，请稍后再试（内容还在）。</source>
        <translation>Hai inviato molto di recente. Riprova più tardi (il testo è conservato).</translation>
    </message>
    <message>
        <source>网络出错了，内容还在，可以再试一次。</source>
        <translation>Errore di rete. Il testo è conservato; puoi riprovare.</translation>
    </message>
    <message>
        <source>发送失败（%1），内容还在，可以再试一次。</source>
        <translation>Invio non riuscito (%1). Il testo è conservato; puoi riprovare.</translation>
    </message>
    <message numerus="yes">
        <source>
有 %n 个附件没传上去，文字内容已完整收到。</source>
        <translation>
            <numerusform>
%n allegato non è stato caricato; il messaggio è arrivato per intero.</numerusform>
            <numerusform>
%n allegati non sono stati caricati; il messaggio è arrivato per intero.</numerusform>
        </translation>
    </message>
    <message>
        <source>发送失败（%1），内容还在，可以再试一次，或发邮件到%2。</source>
        <translation>Invio non riuscito (%1). Il testo è conservato; riprova o scrivi a %2.</translation>
    </message>
    <message numerus="yes">
        <source>最多添加 %n 张截图。</source>
        <translation>
            <numerusform>Puoi aggiungere fino a %n cattura.</numerusform>
            <numerusform>Puoi aggiungere fino a %n catture.</numerusform>
        </translation>
    </message>
    <message>
        <source>没有配置在线服务，反馈发不出去（内容还在）。请把 DRAVIK_API_BASE 设为服务地址后重新启动。</source>
        <translation>Nessun servizio online è configurato, quindi il feedback non può essere inviato (il testo resta). Imposta DRAVIK_API_BASE sull&apos;indirizzo del servizio e riavvia.</translation>
    </message>
</context>
<context>
    <name>dravik::ui::FrameSource</name>
    <message>
        <source>读不到视频画面</source>
        <translation>Impossibile leggere le immagini del video</translation>
    </message>
</context>
<context>
    <name>dravik::ui::HistoryWindow</name>
    <message>
        <source>无法读取图像</source>
        <translation>Impossibile leggere l&apos;immagine</translation>
    </message>
    <message>
        <source>无法读取这张截图的图像文件，它可能已损坏。</source>
        <translation>Impossibile leggere il file immagine di questa cattura. Potrebbe essere danneggiato.</translation>
    </message>
    <message>
        <source>无法读取这张截图的图像文件，它可能已损坏：%1
请从备份恢复这个文件，或删除这条记录。</source>
        <translation>Impossibile leggere il file immagine di questa cattura. Potrebbe essere danneggiato: %1
Ripristina il file da un backup oppure elimina questo elemento.</translation>
    </message>
    <message>
        <source>截图历史</source>
        <translation>Cronologia catture</translation>
    </message>
    <message>
        <source>占用 %1</source>
        <translation>%1 in uso</translation>
    </message>
    <message>
        <source>不到 1 MB</source>
        <translation>Meno di 1 MB</translation>
    </message>
    <message>
        <source>文字索引 %1 / %2</source>
        <translation>Indice del testo %1 / %2</translation>
    </message>
    <message>
        <source>操作指南和录制工程会一并删除，无法恢复；你自己保存的视频 / GIF 文件不会被删除。</source>
        <translation>Anche guide e progetti di registrazione vengono eliminati definitivamente; i video e le GIF che hai salvato restano.</translation>
    </message>
    <message>
        <source>只删除历史记录和缩略图，视频 / GIF 文件本身不会被删除。</source>
        <translation>Vengono eliminate solo la voce e la miniatura; il file video o GIF resta.</translation>
    </message>
    <message>
        <source>原图和缩略图会一并删除，无法恢复。</source>
        <translation>Anche l’immagine originale e la miniatura vengono eliminate definitivamente.</translation>
    </message>
    <message>
        <source>确定删除这条截图历史吗？</source>
        <translation>Eliminare questa voce dalla cronologia?</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>删除截图历史</source>
        <translation>Elimina dalla cronologia</translation>
    </message>
    <message>
        <source>无法删除：历史记录没有写入磁盘，记录保持不变。</source>
        <translation>Impossibile eliminare: la cronologia non è stata scritta su disco e non è cambiato nulla.</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Salva come</translation>
    </message>
    <message>
        <source>无法写入：%1</source>
        <translation>Impossibile scrivere: %1</translation>
    </message>
    <message>
        <source>显示侧栏</source>
        <translation>Mostra barra laterale</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>缩略图大小</source>
        <translation>Dimensione miniature</translation>
    </message>
    <message>
        <source>排列方式</source>
        <translation>Disposizione</translation>
    </message>
    <message>
        <source>最新在前</source>
        <translation>Prima le più recenti</translation>
    </message>
    <message>
        <source>搜索：文字、#标签、app:应用</source>
        <translation>Cerca: testo, #etichetta, app:nome</translation>
    </message>
    <message>
        <source>最早在前</source>
        <translation>Prima le meno recenti</translation>
    </message>
    <message>
        <source>历史</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>收起侧栏</source>
        <translation>Nascondi barra laterale</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>等高行</source>
        <translation>Righe</translation>
    </message>
    <message>
        <source>列表</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>返回网格（Esc）</source>
        <translation>Torna alla griglia (Esc)</translation>
    </message>
    <message>
        <source>下载（另存为…）</source>
        <translation>Scarica (Salva come…)</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>上一张（←）</source>
        <translation>Precedente (←)</translation>
    </message>
    <message>
        <source>下一张（→）</source>
        <translation>Successiva (→)</translation>
    </message>
    <message>
        <source>信息面板</source>
        <translation>Pannello informazioni</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>拖拽</source>
        <translation>Trascina</translation>
    </message>
    <message>
        <source>按住拖到其它应用或文件管理器里</source>
        <translation>Trascina in un’altra applicazione o nel gestore di file</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Fissa</translation>
    </message>
    <message>
        <source>分享…</source>
        <translation>Condividi…</translation>
    </message>
    <message>
        <source>复制图片</source>
        <translation>Copia immagine</translation>
    </message>
    <message>
        <source>上传到云并复制链接</source>
        <translation>Carica e copia link</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Preferito</translation>
    </message>
    <message>
        <source>添加备注（可用于搜索）</source>
        <translation>Aggiungi nota (ricercabile)</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Etichette</translation>
    </message>
    <message>
        <source>＋ 添加标签</source>
        <translation>＋ Etichetta</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>分享记录</source>
        <translation>Condivisioni</translation>
    </message>
    <message>
        <source>图中文字</source>
        <translation>Testo nell’immagine</translation>
    </message>
    <message>
        <source>复制文字</source>
        <translation>Copia testo</translation>
    </message>
    <message>
        <source>没有识别到文字</source>
        <translation>Nessun testo trovato</translation>
    </message>
    <message>
        <source>还没有历史记录。截图、录屏或录制指南之后，它们会出现在这里。
也可以把图片拖进来导入。</source>
        <translation>La cronologia è vuota. Qui compariranno catture, registrazioni e guide.
Puoi anche trascinare qui delle immagini per importarle.</translation>
    </message>
    <message>
        <source>没有符合条件的记录。</source>
        <translation>Nessun risultato.</translation>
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
        <translation>Oggi</translation>
    </message>
    <message>
        <source>昨天</source>
        <translation>Ieri</translation>
    </message>
    <message>
        <source>%1 · %2 张</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>加标签</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>分享</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>取消选择</source>
        <translation>Deseleziona</translation>
    </message>
    <message>
        <source>添加标签</source>
        <translation>Aggiungi etichetta</translation>
    </message>
    <message>
        <source>取消收藏</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message>
        <source>已上传</source>
        <translation>Caricata</translation>
    </message>
    <message>
        <source>未上传</source>
        <translation>Non caricata</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Cattura</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>指南</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>近 7 天</source>
        <translation>Ultimi 7 giorni</translation>
    </message>
    <message>
        <source>近 30 天</source>
        <translation>Ultimi 30 giorni</translation>
    </message>
    <message>
        <source>重命名标签…</source>
        <translation>Rinomina etichetta…</translation>
    </message>
    <message>
        <source>删除标签</source>
        <translation>Elimina etichetta</translation>
    </message>
    <message>
        <source>重命名标签</source>
        <translation>Rinomina etichetta</translation>
    </message>
    <message>
        <source>把标签「%1」改名为（改成已有的标签名 = 合并）：</source>
        <translation>Nuovo nome per l’etichetta «%1» (un nome esistente le unisce):</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>从所有截图上移除标签「%1」吗？

截图本身不会被删除。</source>
        <translation>Rimuovere l’etichetta «%1» da tutte le catture?

Le catture restano.</translation>
    </message>
    <message>
        <source>分享记录 · %1</source>
        <translation>Condivisioni · %1</translation>
    </message>
    <message>
        <source>已复制 ✓</source>
        <translation>Copiato ✓</translation>
    </message>
    <message>
        <source>点击复制链接</source>
        <translation>Fai clic per copiare il link</translation>
    </message>
    <message>
        <source>永久</source>
        <translation>Senza scadenza</translation>
    </message>
    <message>
        <source>%1 过期</source>
        <translation>Scaduto il %1</translation>
    </message>
    <message>
        <source>%1 到期</source>
        <translation>Scade il %1</translation>
    </message>
    <message>
        <source>有密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>被举报</source>
        <translation>Segnalato</translation>
    </message>
    <message>
        <source>重命名云端文件…</source>
        <translation>Rinomina file nel cloud…</translation>
    </message>
    <message>
        <source>重命名云端文件</source>
        <translation>Rinomina file nel cloud</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Nome del file</translation>
    </message>
    <message>
        <source>复制链接</source>
        <translation>Copia link</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>链接设置…</source>
        <translation>Impostazioni link…</translation>
    </message>
    <message>
        <source>作废链接…</source>
        <translation>Disattiva link…</translation>
    </message>
    <message>
        <source>作废链接</source>
        <translation>Disattiva link</translation>
    </message>
    <message>
        <source>作废这条链接？访客将无法再打开，云端文件仍保留。</source>
        <translation>Disattivare questo link? I visitatori non potranno più aprirlo; il file resta nello spazio cloud.</translation>
    </message>
    <message>
        <source>作废</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>从云端删除…</source>
        <translation>Elimina dal cloud…</translation>
    </message>
    <message>
        <source>从云端删除</source>
        <translation>Elimina dal cloud</translation>
    </message>
    <message>
        <source>从云端删除这个文件？链接会立即失效，本机历史记录仍保留。</source>
        <translation>Eliminare questo file dal cloud? Il link smette subito di funzionare; la voce su questo computer resta.</translation>
    </message>
    <message>
        <source>移除记录</source>
        <translation>Rimuovi voce</translation>
    </message>
    <message>
        <source>收起更早的记录</source>
        <translation>Nascondi le precedenti</translation>
    </message>
    <message>
        <source>步骤</source>
        <translation>Passaggi</translation>
    </message>
    <message>
        <source>时长</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>窗口</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>上传到云并复制链接（内容没变就直接复制已有链接）</source>
        <translation>Carica e copia link (copia il link esistente se non è cambiato nulla)</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>Riconoscimento non riuscito</translation>
    </message>
    <message>
        <source>正在识别…</source>
        <translation>Riconoscimento…</translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation>Salva come…</translation>
    </message>
    <message>
        <source>在视频编辑页中打开</source>
        <translation>Apri nell’editor video</translation>
    </message>
    <message>
        <source>在指南编辑页中打开</source>
        <translation>Apri nell’editor di guide</translation>
    </message>
    <message>
        <source>图像缺失</source>
        <translation>Immagine mancante</translation>
    </message>
    <message>
        <source>已封禁</source>
        <translation>Bloccato</translation>
    </message>
    <message>
        <source>复核中</source>
        <translation>In revisione</translation>
    </message>
    <message>
        <source>已从云端删除</source>
        <translation>Eliminato dal cloud</translation>
    </message>
    <message>
        <source>已作废</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>已过期</source>
        <translation>Scaduto</translation>
    </message>
    <message>
        <source>有效</source>
        <translation>Attivo</translation>
    </message>
    <message numerus="yes">
        <source>确定删除选中的 %n 条截图历史吗？</source>
        <translation>
            <numerusform>Eliminare la voce selezionata?</numerusform>
            <numerusform>Eliminare le %n voci selezionate?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>给选中的 %n 张截图添加标签：</source>
        <translation>
            <numerusform>Etichetta per la cattura selezionata:</numerusform>
            <numerusform>Etichetta per le %n catture selezionate:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已选 %n 项</source>
        <translation>
            <numerusform>%n selezionata</numerusform>
            <numerusform>%n selezionate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>显示更早的 %n 条</source>
        <translation>
            <numerusform>Mostra %n precedente</numerusform>
            <numerusform>Mostra %n precedenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 步</source>
        <translation>
            <numerusform>%n passaggio</numerusform>
            <numerusform>%n passaggi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个字符</source>
        <translation>
            <numerusform>%n carattere</numerusform>
            <numerusform>%n caratteri</numerusform>
        </translation>
    </message>
    <message>
        <source>在文件夹中显示</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>这台电脑上没有能打开文件夹的程序。请安装一个文件管理器（例如 Thunar、PCManFM 或 Nautilus）。文件位于：%1</source>
        <translation>Nessun programma su questo computer può aprire le cartelle. Installa un file manager (ad esempio Thunar, PCManFM o Nautilus). Il file si trova in: %1</translation>
    </message>
    <message>
        <source>找不到这个文件：%1</source>
        <translation>Impossibile trovare questo file: %1</translation>
    </message>
    <message>
        <source>无法复制文字</source>
        <translation>Testo non copiato</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>Impossibile scrivere negli appunti. Riprova</translation>
    </message>
</context>
<context>
    <name>dravik::ui::LongCaptureToolbar</name>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Fissa</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>dravik::ui::MediaPreview</name>
    <message>
        <source>播放</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>视频文件缺失</source>
        <translation>File video mancante</translation>
    </message>
    <message>
        <source>无法读取这个视频</source>
        <translation>Impossibile leggere il video</translation>
    </message>
    <message>
        <source>GIF 文件缺失</source>
        <translation>File GIF mancante</translation>
    </message>
    <message>
        <source>无法读取这个 GIF</source>
        <translation>Impossibile leggere la GIF</translation>
    </message>
    <message>
        <source>操作指南缺失或已损坏</source>
        <translation>Guida mancante o danneggiata</translation>
    </message>
    <message>
        <source>（未命名）</source>
        <translation>(Senza titolo)</translation>
    </message>
    <message>
        <source>这份操作指南里还没有可见的步骤</source>
        <translation>Questa guida non ha ancora passaggi visibili</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausa</translation>
    </message>
</context>
<context>
    <name>dravik::ui::MoreColorsButton</name>
    <message>
        <source>更多颜色 / 我的颜色</source>
        <translation>Altri colori / i miei colori</translation>
    </message>
</context>
<context>
    <name>dravik::ui::OcrPanel</name>
    <message>
        <source>文字识别</source>
        <translation>Riconoscimento del testo</translation>
    </message>
    <message>
        <source>关闭文字识别（Esc）</source>
        <translation>Chiudi riconoscimento del testo (Esc)</translation>
    </message>
    <message>
        <source>复制全部</source>
        <translation>Copia tutto</translation>
    </message>
    <message numerus="yes">
        <source>%n 行</source>
        <translation>
            <numerusform>%n riga</numerusform>
            <numerusform>%n righe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>复制所选（%n 行）</source>
        <translation>
            <numerusform>Copia selezione (%n riga)</numerusform>
            <numerusform>Copia selezione (%n righe)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dravik::ui::PinWindow</name>
    <message>
        <source>关闭</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>打开标注工具…</source>
        <translation>Annota…</translation>
    </message>
    <message>
        <source>复制图片</source>
        <translation>Copia immagine</translation>
    </message>
    <message>
        <source>上传到云</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>复制所选文字</source>
        <translation>Copia testo selezionato</translation>
    </message>
    <message>
        <source>退出文字选择</source>
        <translation>Esci dalla selezione del testo</translation>
    </message>
    <message>
        <source>提取文字</source>
        <translation>Riconosci testo</translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation>Salva come…</translation>
    </message>
    <message>
        <source>解除锁定</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>锁定</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>阴影</source>
        <translation>Ombra</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Arrotondamento</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Bordo</translation>
    </message>
    <message>
        <source>点击穿透</source>
        <translation>Clic passanti</translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation>Riconoscimento del testo…</translation>
    </message>
    <message>
        <source>文字识别失败</source>
        <translation>Riconoscimento del testo non riuscito</translation>
    </message>
    <message>
        <source>没有识别到文字</source>
        <translation>Nessun testo trovato</translation>
    </message>
    <message>
        <source>拖动选取文字 · %1 复制 · Esc 退出</source>
        <translation>Trascina per selezionare · %1 copia · Esc esce</translation>
    </message>
    <message>
        <source>已复制所选文字</source>
        <translation>Testo selezionato copiato</translation>
    </message>
    <message>
        <source>已复制全部文字</source>
        <translation>Tutto il testo copiato</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>Impossibile scrivere negli appunti. Riprova</translation>
    </message>
</context>
<context>
    <name>dravik::ui::RecordPanel</name>
    <message>
        <source>摄像头</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>系统音频</source>
        <translation>Audio di sistema</translation>
    </message>
    <message>
        <source>点击效果</source>
        <translation>Effetto clic</translation>
    </message>
    <message>
        <source>按键效果</source>
        <translation>Tasti a schermo</translation>
    </message>
    <message>
        <source>快速录制</source>
        <translation>Registra subito</translation>
    </message>
    <message>
        <source>录制 GIF</source>
        <translation>Registra GIF</translation>
    </message>
    <message>
        <source>录制并编辑</source>
        <translation>Registra e modifica</translation>
    </message>
    <message>
        <source>声音服务（PulseAudio）没有运行，录不到声音。启动它后重新打开录屏面板。</source>
        <translation>Il server audio (PulseAudio) non è in esecuzione, quindi non si può registrare l’audio. Avvialo e riapri il pannello di registrazione.</translation>
    </message>
    <message>
        <source>没有找到麦克风：请接入麦克风，并在声音设置里把它选为输入设备。</source>
        <translation>Nessun microfono trovato: collegane uno e sceglilo come dispositivo di ingresso nelle impostazioni audio.</translation>
    </message>
    <message>
        <source>没有可用的播放设备，录不到系统声音：请在声音设置里选择一个输出设备。</source>
        <translation>Nessun dispositivo di riproduzione disponibile, quindi l’audio di sistema non si può registrare: scegli un dispositivo di uscita nelle impostazioni audio.</translation>
    </message>
</context>
<context>
    <name>dravik::ui::RecordToolbar</name>
    <message>
        <source>丢弃当前录制内容，重新开始？</source>
        <translation>Scartare questa registrazione e ricominciare?</translation>
    </message>
    <message>
        <source>重新开始</source>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>结束录制并保存？</source>
        <translation>Terminare la registrazione e salvarla?</translation>
    </message>
    <message>
        <source>终止</source>
        <translation>Termina</translation>
    </message>
    <message>
        <source>删除本次录制？无法恢复。</source>
        <translation>Eliminare questa registrazione? L’operazione è definitiva.</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>快速</source>
        <translation>Rapida</translation>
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
        <translation>Impostazioni di Dravik</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>Generali</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Cattura</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Fissa</translation>
    </message>
    <message>
        <source>录屏</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>指南</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Scorciatoie</translation>
    </message>
    <message>
        <source>账号与授权</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>未登录</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>登录账号后即可使用云空间。</source>
        <translation>Accedi per usare lo spazio cloud.</translation>
    </message>
    <message>
        <source>登录账号</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>使用云空间需要登录</source>
        <translation>Per lo spazio cloud serve l’accesso</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>在浏览器中登录</source>
        <translation>Accedi dal browser</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>账号网页</source>
        <translation>Pagina dell’account</translation>
    </message>
    <message>
        <source>在网页上修改昵称和头像，管理云空间里的上传。</source>
        <translation>Cambia nickname e avatar e gestisci i caricamenti sul web.</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>云空间</source>
        <translation>Spazio cloud</translation>
    </message>
    <message>
        <source>1 天</source>
        <translation>1 giorno</translation>
    </message>
    <message>
        <source>7 天</source>
        <translation>7 giorni</translation>
    </message>
    <message>
        <source>30 天</source>
        <translation>30 giorni</translation>
    </message>
    <message>
        <source>永久</source>
        <translation>Senza scadenza</translation>
    </message>
    <message>
        <source>分享链接有效期</source>
        <translation>Durata dei link di condivisione</translation>
    </message>
    <message>
        <source>新分享链接多久后失效。</source>
        <translation>Per quanto restano validi i nuovi link.</translation>
    </message>
    <message>
        <source>在浏览器里完成登录。确认码：%1</source>
        <translation>Completa l’accesso nel browser. Codice: %1</translation>
    </message>
    <message>
        <source>刷新中…</source>
        <translation>Aggiornamento…</translation>
    </message>
    <message>
        <source>已刷新</source>
        <translation>Aggiornato</translation>
    </message>
    <message>
        <source>删除账号</source>
        <translation>Elimina account</translation>
    </message>
    <message>
        <source>官网</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>帮助与常见问题</source>
        <translation>Guida e domande frequenti</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>服务条款</source>
        <translation>Termini di servizio</translation>
    </message>
    <message>
        <source>反馈邮箱</source>
        <translation>Email di assistenza</translation>
    </message>
    <message>
        <source>已复制 %1</source>
        <translation>%1 copiato</translation>
    </message>
    <message>
        <source>发送反馈…</source>
        <translation>Invia feedback…</translation>
    </message>
    <message>
        <source>意见与问题</source>
        <translation>Domande e suggerimenti</translation>
    </message>
    <message>
        <source>写下问题或建议，可附截图；留邮箱我们会回复</source>
        <translation>Descrivi un problema o un’idea, anche con catture; lascia l’email per una risposta</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <source>当前版本 v%1</source>
        <translation>Versione attuale v%1</translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation>Verifica automaticamente gli aggiornamenti</translation>
    </message>
    <message>
        <source>框选区域并标注。</source>
        <translation>Seleziona un’area e annotala.</translation>
    </message>
    <message>
        <source>长截图</source>
        <translation>Cattura a scorrimento</translation>
    </message>
    <message>
        <source>框选后自动滚动拼接。</source>
        <translation>Seleziona, poi scorri per unire.</translation>
    </message>
    <message>
        <source>开始 / 停止录屏。</source>
        <translation>Avvia / interrompe la registrazione dello schermo.</translation>
    </message>
    <message>
        <source>录制指南</source>
        <translation>Registra guida</translation>
    </message>
    <message>
        <source>开始 / 结束录制指南。</source>
        <translation>Avvia / termina una guida passo passo.</translation>
    </message>
    <message>
        <source>贴图剪贴板</source>
        <translation>Fissa appunti</translation>
    </message>
    <message>
        <source>贴剪贴板里的图片。</source>
        <translation>Fissa l’immagine degli appunti.</translation>
    </message>
    <message>
        <source>截图历史</source>
        <translation>Cronologia catture</translation>
    </message>
    <message>
        <source>打开截图历史。</source>
        <translation>Apre la cronologia catture.</translation>
    </message>
    <message>
        <source>图片编辑</source>
        <translation>Editor di immagini</translation>
    </message>
    <message>
        <source>打开图片编辑。</source>
        <translation>Apre l’editor di immagini.</translation>
    </message>
    <message>
        <source>文字识别</source>
        <translation>Riconoscimento del testo</translation>
    </message>
    <message>
        <source>框选后自动识别文字。</source>
        <translation>Seleziona un’area per riconoscerne il testo.</translation>
    </message>
    <message>
        <source>停止录屏（可选）</source>
        <translation>Interrompi registrazione (facoltativo)</translation>
    </message>
    <message>
        <source>可选，通常再按「录屏」键即可停止。</source>
        <translation>Facoltativo; anche il tasto di registrazione la interrompe.</translation>
    </message>
    <message>
        <source>框选全屏</source>
        <translation>Seleziona schermo intero</translation>
    </message>
    <message>
        <source>复制选区</source>
        <translation>Copia selezione</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>Salva cattura</translation>
    </message>
    <message>
        <source>上一个历史</source>
        <translation>Precedente in cronologia</translation>
    </message>
    <message>
        <source>下一个历史</source>
        <translation>Successiva in cronologia</translation>
    </message>
    <message>
        <source>恢复默认快捷键</source>
        <translation>Ripristina scorciatoie predefinite</translation>
    </message>
    <message>
        <source>全局快捷键</source>
        <translation>Scorciatoie globali</translation>
    </message>
    <message>
        <source>截图界面快捷键</source>
        <translation>Scorciatoie durante la cattura</translation>
    </message>
    <message>
        <source>全局快捷键会拦截其它应用里的同一组合。</source>
        <translation>Le scorciatoie globali hanno la precedenza sulla stessa combinazione nelle altre applicazioni.</translation>
    </message>
    <message>
        <source>与「%1」冲突</source>
        <translation>In conflitto con «%1»</translation>
    </message>
    <message>
        <source>登录时自动启动</source>
        <translation>Avvia all’accesso</translation>
    </message>
    <message>
        <source>登录后在系统托盘运行。</source>
        <translation>Dopo l’accesso resta nell’area di notifica.</translation>
    </message>
    <message>
        <source>设置失败：%1</source>
        <translation>Impossibile modificare: %1</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>向上滚 = 变大</source>
        <translation>Rotellina su = più grande</translation>
    </message>
    <message>
        <source>向下滚 = 变大</source>
        <translation>Rotellina giù = più grande</translation>
    </message>
    <message>
        <source>滚轮缩放方向</source>
        <translation>Direzione dello zoom con la rotellina</translation>
    </message>
    <message>
        <source>缩放、调粗细 / 字号都按这个方向</source>
        <translation>Vale per zoom, spessore e dimensione del carattere</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>Permessi</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>外观与语言</source>
        <translation>Aspetto e lingua</translation>
    </message>
    <message>
        <source>一键开启全部</source>
        <translation>Consenti tutto</translation>
    </message>
    <message>
        <source>系统权限</source>
        <translation>Permessi di sistema</translation>
    </message>
    <message>
        <source>屏幕录制</source>
        <translation>Registrazione dello schermo</translation>
    </message>
    <message>
        <source>截图和录屏必需，授权后需重启。</source>
        <translation>Necessario per catture e registrazioni; riavvia dopo averlo concesso.</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>Accessibilità</translation>
    </message>
    <message>
        <source>识别窗口内的按钮（可选）。</source>
        <translation>Rileva i pulsanti nelle finestre (facoltativo).</translation>
    </message>
    <message>
        <source>输入监控</source>
        <translation>Monitoraggio dell’input</translation>
    </message>
    <message>
        <source>录屏时记录鼠标和按键（可选）。</source>
        <translation>Registra mouse e tasti durante la registrazione (facoltativo).</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>录入麦克风声音（可选）。</source>
        <translation>Registra il microfono (facoltativo).</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>画中画摄像头（可选）。</source>
        <translation>Fotocamera in sovrimpressione (facoltativo).</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>Consentito</translation>
    </message>
    <message>
        <source>未授权</source>
        <translation>Non consentito</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Consenti</translation>
    </message>
    <message>
        <source>去系统设置</source>
        <translation>Apri impostazioni di sistema</translation>
    </message>
    <message>
        <source>已全部授权</source>
        <translation>Tutto consentito</translation>
    </message>
    <message>
        <source>自动识别窗口</source>
        <translation>Rileva finestre</translation>
    </message>
    <message>
        <source>悬停即框住窗口，点一下采纳。</source>
        <translation>Passa sopra per riquadrare una finestra, fai clic per sceglierla.</translation>
    </message>
    <message>
        <source>去授权</source>
        <translation>Consenti</translation>
    </message>
    <message>
        <source>识别窗口里的按钮 / 输入框</source>
        <translation>Rileva pulsanti / campi nelle finestre</translation>
    </message>
    <message>
        <source>需要「辅助功能」权限。</source>
        <translation>Richiede l’accessibilità.</translation>
    </message>
    <message>
        <source>显示像素放大镜</source>
        <translation>Mostra lente dei pixel</translation>
    </message>
    <message>
        <source>显示取色面板</source>
        <translation>Mostra pannello colore</translation>
    </message>
    <message>
        <source>Shift 切换格式，C 复制。</source>
        <translation>Shift cambia formato, C copia.</translation>
    </message>
    <message>
        <source>取色格式</source>
        <translation>Formato colore</translation>
    </message>
    <message>
        <source>截图中包含鼠标指针</source>
        <translation>Includi il puntatore del mouse</translation>
    </message>
    <message>
        <source>显示操作提示</source>
        <translation>Mostra suggerimenti</translation>
    </message>
    <message>
        <source>工具条显示文字</source>
        <translation>Testo nella barra degli strumenti</translation>
    </message>
    <message>
        <source>记录截图历史</source>
        <translation>Conserva la cronologia catture</translation>
    </message>
    <message>
        <source>截图时按 , 和 . 翻看。</source>
        <translation>Durante la cattura usa , e . per scorrerla.</translation>
    </message>
    <message>
        <source>记录截图所在网页的网址</source>
        <translation>Registra l’indirizzo della pagina web</translation>
    </message>
    <message>
        <source>给截图历史建立文字索引</source>
        <translation>Indicizza il testo della cronologia</translation>
    </message>
    <message>
        <source>识别历史截图里的文字，支持搜索。</source>
        <translation>Riconosce il testo delle catture passate per la ricerca.</translation>
    </message>
    <message>
        <source>90 天</source>
        <translation>90 giorni</translation>
    </message>
    <message>
        <source>1 年</source>
        <translation>1 anno</translation>
    </message>
    <message>
        <source>历史保留时间</source>
        <translation>Conserva la cronologia per</translation>
    </message>
    <message>
        <source>收藏和带标签的不清理。</source>
        <translation>Preferiti e catture con etichette vengono conservati.</translation>
    </message>
    <message>
        <source>不限制</source>
        <translation>Senza limite</translation>
    </message>
    <message>
        <source>历史容量上限</source>
        <translation>Dimensione massima della cronologia</translation>
    </message>
    <message>
        <source>智能识别</source>
        <translation>Rilevamento intelligente</translation>
    </message>
    <message>
        <source>放大镜与取色</source>
        <translation>Lente e colori</translation>
    </message>
    <message>
        <source>截图与历史</source>
        <translation>Cattura e cronologia</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>贴图初始透明度</source>
        <translation>Opacità iniziale delle immagini fissate</translation>
    </message>
    <message>
        <source>Ctrl + 滚轮可随时调整。</source>
        <translation>Ctrl + rotellina la cambia in qualsiasi momento.</translation>
    </message>
    <message>
        <source>新贴图默认点击穿透</source>
        <translation>Le nuove immagini fissate lasciano passare i clic</translation>
    </message>
    <message>
        <source>可在系统托盘图标里取消穿透。</source>
        <translation>Disattivabile dall’icona nell’area di notifica.</translation>
    </message>
    <message>
        <source>录制系统声音</source>
        <translation>Registra l’audio di sistema</translation>
    </message>
    <message>
        <source>录屏面板里的默认值。</source>
        <translation>Valore predefinito del pannello di registrazione.</translation>
    </message>
    <message>
        <source>点击效果</source>
        <translation>Effetto clic</translation>
    </message>
    <message>
        <source>点击处显示涟漪。</source>
        <translation>Mostra un’onda dove fai clic.</translation>
    </message>
    <message>
        <source>按键提示</source>
        <translation>Tasti a schermo</translation>
    </message>
    <message>
        <source>显示按下的键。</source>
        <translation>Mostra i tasti premuti.</translation>
    </message>
    <message>
        <source>默认开关</source>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <source>麦克风和摄像头在录屏面板里按需开启，首次使用时才会请求权限。</source>
        <translation>Microfono e fotocamera si attivano nel pannello di registrazione; il permesso viene chiesto al primo utilizzo.</translation>
    </message>
    <message>
        <source>录完自动打开编辑页</source>
        <translation>Apri l’editor al termine</translation>
    </message>
    <message>
        <source>在点击处标出红圈</source>
        <translation>Segna i clic con un cerchio rosso</translation>
    </message>
    <message>
        <source>每一步自动加一个标记，可在编辑页修改。</source>
        <translation>Ogni passaggio riceve un segno modificabile nell’editor.</translation>
    </message>
    <message>
        <source>按键触发</source>
        <translation>Tasto passaggio</translation>
    </message>
    <message>
        <source>按下这个键时也记一步；清空则只记点击。</source>
        <translation>Anche questo tasto registra un passaggio; lascia vuoto per registrare solo i clic.</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>星期</source>
        <translation>Giorno della settimana</translation>
    </message>
    <message>
        <source>时</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Secondo</translation>
    </message>
    <message>
        <source>上午 / 下午</source>
        <translation>AM / PM</translation>
    </message>
    <message>
        <source>窗口标题</source>
        <translation>Titolo della finestra</translation>
    </message>
    <message>
        <source>其它</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>应用名</source>
        <translation>Nome dell’applicazione</translation>
    </message>
    <message>
        <source>随机字符</source>
        <translation>Caratteri casuali</translation>
    </message>
    <message>
        <source>自增序号</source>
        <translation>Contatore</translation>
    </message>
    <message>
        <source>未指定：每次保存时询问位置</source>
        <translation>Non impostata: chiedi ogni volta</translation>
    </message>
    <message>
        <source>选择…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>保存位置</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>直接保存到上面的位置</source>
        <translation>Salva direttamente in questa cartella</translation>
    </message>
    <message>
        <source>需先指定文件夹；关闭后每次询问位置。</source>
        <translation>Richiede una cartella; se disattivato, la posizione viene chiesta ogni volta.</translation>
    </message>
    <message>
        <source>插入变量</source>
        <translation>Inserisci variabile</translation>
    </message>
    <message>
        <source>文件名格式</source>
        <translation>Formato del nome</translation>
    </message>
    <message>
        <source>点「插入变量」添加。</source>
        <translation>Aggiungile con «Inserisci variabile».</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>文件名使用 UTC 时间</source>
        <translation>Usa l’ora UTC nei nomi</translation>
    </message>
    <message>
        <source>高分屏截图文件名加 @2x</source>
        <translation>Aggiungi @2x alle catture ad alta densità</translation>
    </message>
    <message>
        <source>图片格式</source>
        <translation>Formato immagine</translation>
    </message>
    <message>
        <source>高分屏截图缩放到 1x</source>
        <translation>Riduci le catture ad alta densità a 1x</translation>
    </message>
    <message>
        <source>给截图加 1px 边框</source>
        <translation>Aggiungi un bordo di 1 px</translation>
    </message>
    <message>
        <source>仅图像</source>
        <translation>Solo immagine</translation>
    </message>
    <message>
        <source>图像 + 文件</source>
        <translation>Immagine + file</translation>
    </message>
    <message>
        <source>仅文件</source>
        <translation>Solo file</translation>
    </message>
    <message>
        <source>复制到剪贴板的形式</source>
        <translation>Copia negli appunti come</translation>
    </message>
    <message>
        <source>带文件适合粘贴到聊天 / 文件管理器。</source>
        <translation>Con file, per incollare in chat o nel gestore di file.</translation>
    </message>
    <message>
        <source>文件命名</source>
        <translation>Nomi dei file</translation>
    </message>
    <message>
        <source>输出</source>
        <translation>Uscita</translation>
    </message>
    <message>
        <source>选择保存目录</source>
        <translation>Scegli la cartella di salvataggio</translation>
    </message>
    <message>
        <source>示例窗口</source>
        <translation>Finestra di esempio</translation>
    </message>
    <message>
        <source>示例应用</source>
        <translation>Applicazione di esempio</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>Impossibile scrivere negli appunti. Riprova</translation>
    </message>
    <message>
        <source>复制地址</source>
        <translation>Copia indirizzo</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请选中地址后手动复制。</source>
        <translation>Impossibile scrivere negli appunti. Seleziona l’indirizzo e copialo a mano.</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>浏览器没有打开？请在浏览器中打开这个地址：</source>
        <translation>Il browser non si è aperto? Apri questo indirizzo nel browser:</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ShareSettingsDialog</name>
    <message>
        <source>不变</source>
        <translation>Invariata</translation>
    </message>
    <message>
        <source>保持当前有效期不变</source>
        <translation>Mantieni la scadenza attuale</translation>
    </message>
    <message>
        <source>1 天</source>
        <translation>1 giorno</translation>
    </message>
    <message>
        <source>1 天后到期</source>
        <translation>Scade tra 1 giorno</translation>
    </message>
    <message>
        <source>7 天</source>
        <translation>7 giorni</translation>
    </message>
    <message>
        <source>7 天后到期</source>
        <translation>Scade tra 7 giorni</translation>
    </message>
    <message>
        <source>30 天</source>
        <translation>30 giorni</translation>
    </message>
    <message>
        <source>30 天后到期</source>
        <translation>Scade tra 30 giorni</translation>
    </message>
    <message>
        <source>90 天</source>
        <translation>90 giorni</translation>
    </message>
    <message>
        <source>90 天后到期</source>
        <translation>Scade tra 90 giorni</translation>
    </message>
    <message>
        <source>永久</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>永不过期</source>
        <translation>Non scade mai</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>指定到期日期</source>
        <translation>Scegli la data di scadenza</translation>
    </message>
    <message>
        <source>链接设置</source>
        <translation>Impostazioni link</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>有效期</source>
        <translation>Scadenza</translation>
    </message>
    <message>
        <source>当前：%1</source>
        <translation>Attuale: %1</translation>
    </message>
    <message>
        <source>访问密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>当前：已设置</source>
        <translation>Attuale: impostata</translation>
    </message>
    <message>
        <source>当前：未设置</source>
        <translation>Attuale: nessuna</translation>
    </message>
    <message>
        <source>输入新密码以修改</source>
        <translation>Scrivi una nuova password per cambiarla</translation>
    </message>
    <message>
        <source>设置访问密码</source>
        <translation>Imposta password</translation>
    </message>
    <message>
        <source>显示 / 隐藏密码</source>
        <translation>Mostra / nascondi password</translation>
    </message>
    <message>
        <source>留空则保持原密码；输入新密码即可修改</source>
        <translation>Lascia vuoto per mantenere la password; scrivine una nuova per cambiarla</translation>
    </message>
    <message>
        <source>可选 · 4–64 个字符，访客需输入密码才能查看</source>
        <translation>Facoltativa · 4–64 caratteri; i visitatori dovranno inserirla</translation>
    </message>
    <message>
        <source>移除密码（任何人都能打开链接）</source>
        <translation>Rimuovi password (chiunque abbia il link potrà aprirlo)</translation>
    </message>
    <message>
        <source>让链接立即失效</source>
        <translation>Disattiva il link ora</translation>
    </message>
    <message>
        <source>访客将无法再打开，云端文件仍保留</source>
        <translation>I visitatori non potranno più aprirlo; il file resta nello spazio cloud</translation>
    </message>
    <message>
        <source>立即失效</source>
        <translation>Disattiva ora</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>让这条分享链接立即失效？已发出去的链接将无法再打开。</source>
        <translation>Disattivare ora questo link? I link già inviati smetteranno di funzionare.</translation>
    </message>
    <message>
        <source>密码需要 4–64 个字符。</source>
        <translation>La password deve avere da 4 a 64 caratteri.</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Non copiato</translation>
    </message>
</context>
<context>
    <name>dravik::ui::StepEditorWindow</name>
    <message>
        <source>操作指南 - %1</source>
        <translation>Guida passo passo - %1</translation>
    </message>
    <message>
        <source>还没有步骤。点左侧的「＋」添加。</source>
        <translation>Ancora nessun passaggio. Fai clic su «＋» a sinistra per aggiungerne uno.</translation>
    </message>
    <message>
        <source>找不到这一步的截图文件。</source>
        <translation>Il file di cattura di questo passaggio non è stato trovato.</translation>
    </message>
    <message>
        <source>新步骤</source>
        <translation>Nuovo passaggio</translation>
    </message>
    <message>
        <source>无法保存图片，没有添加步骤：%1</source>
        <translation>Impossibile salvare l’immagine, passaggio non aggiunto: %1</translation>
    </message>
    <message>
        <source>已删除一个步骤（Ctrl+Z / 撤销可恢复）</source>
        <translation>Passaggio eliminato (Ctrl+Z o Annulla lo ripristina)</translation>
    </message>
    <message>
        <source>第一步不能是子步骤</source>
        <translation>Il primo passaggio non può essere un sottopassaggio</translation>
    </message>
    <message>
        <source>已导入 %1 个步骤</source>
        <translation>%1 passaggi importati</translation>
    </message>
    <message>
        <source>先在当前步骤上用「马赛克」框住要遮住的内容</source>
        <translation>Prima riquadra con «Mosaico» ciò da nascondere nel passaggio attuale</translation>
    </message>
    <message>
        <source>所有步骤都已经有这些打码了</source>
        <translation>Tutti i passaggi hanno già queste maschere</translation>
    </message>
    <message>
        <source>已把 %1 处打码应用到 %2 个步骤</source>
        <translation>%1 maschere applicate a %2 passaggi</translation>
    </message>
    <message>
        <source>剪贴板里没有图片</source>
        <translation>Negli appunti non c’è un’immagine</translation>
    </message>
    <message>
        <source>无法保存操作指南：%1</source>
        <translation>Impossibile salvare la guida: %1</translation>
    </message>
    <message>
        <source>封面</source>
        <translation>Copertina</translation>
    </message>
    <message>
        <source>封面：导出时放在第一页，右侧可以配置</source>
        <translation>Copertina: prima pagina dell’esportazione, configurabile a destra</translation>
    </message>
    <message>
        <source>导出时加在第一页</source>
        <translation>Aggiunta come prima pagina all’esportazione</translation>
    </message>
    <message>
        <source>操作指南</source>
        <translation>Guida passo passo</translation>
    </message>
    <message>
        <source>显示步骤列表</source>
        <translation>Mostra elenco passaggi</translation>
    </message>
    <message>
        <source>文档标题</source>
        <translation>Titolo del documento</translation>
    </message>
    <message>
        <source>撤销标注</source>
        <translation>Annulla annotazione</translation>
    </message>
    <message>
        <source>重做标注</source>
        <translation>Ripeti annotazione</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>预览…</source>
        <translation>Anteprima…</translation>
    </message>
    <message>
        <source>PDF 文档…</source>
        <translation>Documento PDF…</translation>
    </message>
    <message>
        <source>Word 文档…</source>
        <translation>Documento Word…</translation>
    </message>
    <message>
        <source>PowerPoint 演示文稿…</source>
        <translation>Presentazione PowerPoint…</translation>
    </message>
    <message>
        <source>HTML 文档…</source>
        <translation>Documento HTML…</translation>
    </message>
    <message>
        <source>Markdown…</source>
        <translation>Markdown…</translation>
    </message>
    <message>
        <source>SCORM 1.2 课件包…</source>
        <translation>Pacchetto SCORM 1.2…</translation>
    </message>
    <message>
        <source>JSON…</source>
        <translation>JSON…</translation>
    </message>
    <message>
        <source>收起步骤列表</source>
        <translation>Nascondi elenco passaggi</translation>
    </message>
    <message>
        <source>步骤</source>
        <translation>Passaggi</translation>
    </message>
    <message>
        <source>撤销步骤操作</source>
        <translation>Annulla modifica al passaggio</translation>
    </message>
    <message>
        <source>重做步骤操作</source>
        <translation>Ripeti modifica al passaggio</translation>
    </message>
    <message>
        <source>添加步骤</source>
        <translation>Aggiungi passaggio</translation>
    </message>
    <message>
        <source>文字步骤</source>
        <translation>Passaggio di testo</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>粘贴剪贴板里的图片</source>
        <translation>Incolla immagine dagli appunti</translation>
    </message>
    <message>
        <source>从其他指南导入…</source>
        <translation>Importa da un’altra guida…</translation>
    </message>
    <message>
        <source>选择图片文件…</source>
        <translation>Scegli file immagine…</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Scegli immagine</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>Immagini (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>这是一个文字步骤：在下面填写标题和说明即可。</source>
        <translation>È un passaggio di testo: compila titolo e descrizione qui sotto.</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>适应窗口</source>
        <translation>Adatta alla finestra</translation>
    </message>
    <message>
        <source>标题与说明</source>
        <translation>Titolo e descrizione</translation>
    </message>
    <message>
        <source>收起标题与说明</source>
        <translation>Nascondi titolo e descrizione</translation>
    </message>
    <message>
        <source>步骤标题，例如：点击「保存」按钮</source>
        <translation>Titolo del passaggio, per esempio: Fai clic su «Salva»</translation>
    </message>
    <message>
        <source>加粗</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>删除线</source>
        <translation>Barrato</translation>
    </message>
    <message>
        <source>无序列表</source>
        <translation>Elenco puntato</translation>
    </message>
    <message>
        <source>有序列表</source>
        <translation>Elenco numerato</translation>
    </message>
    <message>
        <source>插入链接</source>
        <translation>Inserisci link</translation>
    </message>
    <message>
        <source>文字颜色</source>
        <translation>Colore del testo</translation>
    </message>
    <message>
        <source>背景色</source>
        <translation>Colore evidenziazione</translation>
    </message>
    <message>
        <source>清除格式</source>
        <translation>Cancella formattazione</translation>
    </message>
    <message>
        <source>添加说明（可选）：这一步为什么这样做、要注意什么……</source>
        <translation>Aggiungi una descrizione (facoltativa): perché questo passaggio, a cosa fare attenzione…</translation>
    </message>
    <message>
        <source>标注</source>
        <translation>Annota</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <source>重置点击标记</source>
        <translation>Reimposta segno del clic</translation>
    </message>
    <message>
        <source>打码应用到所有步骤</source>
        <translation>Applica le maschere a tutti i passaggi</translation>
    </message>
    <message>
        <source>先在当前步骤上用「马赛克」框住要遮住的内容，再点这里：其它步骤的同一位置也会被打码。</source>
        <translation>Prima riquadra con «Mosaico» ciò da nascondere nel passaggio attuale, poi fai clic qui: lo stesso punto verrà mascherato negli altri passaggi.</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message>
        <source>没有可导出的步骤（全部被隐藏了）</source>
        <translation>Nessun passaggio da esportare (sono tutti nascosti)</translation>
    </message>
    <message>
        <source>正在导出…</source>
        <translation>Esportazione…</translation>
    </message>
    <message>
        <source>已导出：%1</source>
        <translation>Esportato: %1</translation>
    </message>
    <message>
        <source>无法打开操作指南：%1</source>
        <translation>Impossibile aprire la guida: %1</translation>
    </message>
    <message>
        <source>没有可预览的步骤（全部被隐藏了）</source>
        <translation>Nessun passaggio da visualizzare (sono tutti nascosti)</translation>
    </message>
    <message>
        <source>导出时放在第一页，不占步骤序号</source>
        <translation>Prima pagina dell’esportazione, senza numero di passaggio</translation>
    </message>
    <message>
        <source>导出时加一页封面</source>
        <translation>Aggiungi una copertina all’esportazione</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>副标题</source>
        <translation>Sottotitolo</translation>
    </message>
    <message>
        <source>例如：新员工入职操作手册</source>
        <translation>Es.: Manuale per i nuovi assunti</translation>
    </message>
    <message>
        <source>作者 / 部门</source>
        <translation>Autore / reparto</translation>
    </message>
    <message>
        <source>可选</source>
        <translation>Facoltativo</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>例如：2026-10-21（留空用创建日期）</source>
        <translation>2026-10-21 (vuoto: creazione)</translation>
    </message>
    <message>
        <source>强调色</source>
        <translation>Colore d’accento</translation>
    </message>
    <message>
        <source>徽标</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>选择徽标…</source>
        <translation>Scegli logo…</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>选择徽标</source>
        <translation>Scegli logo</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.webp *.bmp)</source>
        <translation>Immagini (*.png *.jpg *.jpeg *.webp *.bmp)</translation>
    </message>
    <message>
        <source>无法保存徽标：%1</source>
        <translation>Impossibile salvare il logo: %1</translation>
    </message>
    <message>
        <source>无徽标</source>
        <translation>Nessun logo</translation>
    </message>
    <message>
        <source>无法保存裁剪后的图片，已撤销裁剪：%1</source>
        <translation>Impossibile salvare l’immagine ritagliata, ritaglio annullato: %1</translation>
    </message>
    <message>
        <source>块标题（留空显示「提示 / 警告 / 备注」）</source>
        <translation>Titolo del blocco (vuoto mostra «Suggerimento / Attenzione / Nota»)</translation>
    </message>
    <message>
        <source>块内容：补充说明（可选）</source>
        <translation>Testo del blocco: dettagli (facoltativo)</translation>
    </message>
    <message>
        <source>链接地址（只支持 http / https）</source>
        <translation>Indirizzo del link (solo http / https)</translation>
    </message>
    <message>
        <source>链接只支持 http 或 https 地址</source>
        <translation>I link devono essere indirizzi http o https</translation>
    </message>
    <message>
        <source>撤销输入</source>
        <translation>Annulla digitazione</translation>
    </message>
    <message>
        <source>重做输入</source>
        <translation>Ripeti digitazione</translation>
    </message>
    <message>
        <source>展开标题与说明</source>
        <translation>Mostra titolo e descrizione</translation>
    </message>
    <message>
        <source>封面未启用 · 导出时不含这一页</source>
        <translation>Copertina disattivata · esclusa dall’esportazione</translation>
    </message>
    <message>
        <source>在下方填写内容</source>
        <translation>Compila il contenuto qui sotto</translation>
    </message>
    <message>
        <source>在下方填写标题和说明</source>
        <translation>Compila titolo e descrizione qui sotto</translation>
    </message>
    <message>
        <source>已隐藏 · 导出时跳过</source>
        <translation>Nascosto · saltato all’esportazione</translation>
    </message>
    <message numerus="yes">
        <source>%n 步</source>
        <translation>
            <numerusform>%n passaggio</numerusform>
            <numerusform>%n passaggi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共 %n 步</source>
        <translation>
            <numerusform>%n passaggio</numerusform>
            <numerusform>%n passaggi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dravik::ui::StepImportDialog</name>
    <message>
        <source>从其他指南导入步骤</source>
        <translation>Importa passaggi da un’altra guida</translation>
    </message>
    <message>
        <source>选择文件夹…</source>
        <translation>Scegli cartella…</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>全不选</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>选择一份操作指南的文件夹</source>
        <translation>Scegli la cartella di una guida</translation>
    </message>
    <message>
        <source>这个文件夹里没有操作指南（缺少 doc.json）</source>
        <translation>Questa cartella non contiene una guida (manca doc.json)</translation>
    </message>
    <message>
        <source>还没有其他的操作指南。可以点「选择文件夹…」指定一份。</source>
        <translation>Ancora nessun’altra guida. Fai clic su «Scegli cartella…» per indicarne una.</translation>
    </message>
    <message>
        <source>读不出这份操作指南</source>
        <translation>Impossibile leggere questa guida</translation>
    </message>
    <message>
        <source>（无标题）</source>
        <translation>(Senza titolo)</translation>
    </message>
    <message numerus="yes">
        <source>%1（%n 步）</source>
        <translation>
            <numerusform>%1 (%n passaggio)</numerusform>
            <numerusform>%1 (%n passaggi)</numerusform>
        </translation>
    </message>
    <message>
        <source>[提示块] %1</source>
        <translation>[Riquadro] %1</translation>
    </message>
    <message>
        <source>[文字] %1</source>
        <translation>[Testo] %1</translation>
    </message>
</context>
<context>
    <name>dravik::ui::StepListView</name>
    <message>
        <source>在文档中显示</source>
        <translation>Mostra nel documento</translation>
    </message>
    <message>
        <source>在文档中隐藏</source>
        <translation>Nascondi nel documento</translation>
    </message>
    <message>
        <source>提升为顶层步骤</source>
        <translation>Rendi passaggio principale</translation>
    </message>
    <message>
        <source>设为子步骤</source>
        <translation>Rendi sottopassaggio</translation>
    </message>
    <message>
        <source>复制步骤</source>
        <translation>Duplica passaggio</translation>
    </message>
    <message>
        <source>在下方插入文字步骤</source>
        <translation>Inserisci passaggio di testo sotto</translation>
    </message>
    <message>
        <source>普通文字步骤</source>
        <translation>Passaggio di testo semplice</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>在下方插入提示块</source>
        <translation>Inserisci riquadro sotto</translation>
    </message>
    <message>
        <source>块类型</source>
        <translation>Tipo di blocco</translation>
    </message>
    <message>
        <source>删除步骤</source>
        <translation>Elimina passaggio</translation>
    </message>
</context>
<context>
    <name>dravik::ui::StepPreviewWindow</name>
    <message>
        <source>预览 - %1</source>
        <translation>Anteprima - %1</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>返回编辑</source>
        <translation>Torna alla modifica</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>PDF 文档…</source>
        <translation>Documento PDF…</translation>
    </message>
    <message>
        <source>Word 文档…</source>
        <translation>Documento Word…</translation>
    </message>
    <message>
        <source>PowerPoint 演示文稿…</source>
        <translation>Presentazione PowerPoint…</translation>
    </message>
    <message>
        <source>HTML 文档…</source>
        <translation>Documento HTML…</translation>
    </message>
    <message>
        <source>Markdown…</source>
        <translation>Markdown…</translation>
    </message>
    <message>
        <source>SCORM 1.2 课件包…</source>
        <translation>Pacchetto SCORM 1.2…</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fatto</translation>
    </message>
    <message numerus="yes">
        <source>已忽略 %n 次点击（拖拽 / 所选应用之外 / 暂停期间）</source>
        <translation>
            <numerusform>%n clic ignorato (trascinamenti, fuori dall’applicazione scelta o in pausa)</numerusform>
            <numerusform>%n clic ignorati (trascinamenti, fuori dall’applicazione scelta o in pausa)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已暂停 · %n 步</source>
        <translation>
            <numerusform>In pausa · %n passaggio</numerusform>
            <numerusform>In pausa · %n passaggi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已记录 %n 步</source>
        <translation>
            <numerusform>%n passaggio registrato</numerusform>
            <numerusform>%n passaggi registrati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>丢弃已记录的 %n 个步骤？无法恢复。</source>
        <translation>
            <numerusform>Scartare il passaggio registrato? L’operazione è definitiva.</numerusform>
            <numerusform>Scartare i %n passaggi registrati? L’operazione è definitiva.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dravik::ui::ThicknessCapsule</name>
    <message>
        <source>线宽（悬停滚轮调整）</source>
        <translation>Spessore linea (usa la rotellina sopra per cambiarlo)</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ToolbarConfigDialog</name>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fatto</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ToolbarLayoutEditor</name>
    <message>
        <source>按住工具拖动：在工具栏内松手 = 调整位置；拖进下方「待选工具」= 收起；拖回工具栏 = 显示。单击也可切换。收起的工具会放在截图工具栏末尾的展开箭头里。</source>
        <translation>Trascina uno strumento: rilascialo nella barra per spostarlo, in «Strumenti nascosti» per nasconderlo, di nuovo nella barra per mostrarlo. Anche un clic lo alterna. Gli strumenti nascosti sono dietro la freccia in fondo alla barra.</translation>
    </message>
    <message>
        <source>工具栏配置</source>
        <translation>Personalizza barra degli strumenti</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>待选工具（拖到这里 = 收起）</source>
        <translation>Strumenti nascosti (rilascia qui per nascondere)</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ToolbarWidget</name>
    <message>
        <source>配置工具栏</source>
        <translation>Personalizza barra degli strumenti</translation>
    </message>
    <message>
        <source>展开收起的工具</source>
        <translation>Mostra strumenti nascosti</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>马克笔</source>
        <translation>Evidenziatore</translation>
    </message>
    <message>
        <source>橡皮</source>
        <translation>Gomma</translation>
    </message>
    <message>
        <source>智能擦除</source>
        <translation>Gomma magica</translation>
    </message>
    <message>
        <source>聚光灯</source>
        <translation>Riflettore</translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>水印</source>
        <translation>Filigrana</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>OCR</source>
        <translation>Riconosci testo</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>长截图</source>
        <translation>Cattura lunga</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Fissa</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copia</translation>
    </message>
</context>
<context>
    <name>dravik::ui::VideoCanvas</name>
    <message>
        <source>加载中…</source>
        <translation>Caricamento…</translation>
    </message>
</context>
<context>
    <name>dravik::ui::VideoEditWindow</name>
    <message>
        <source>基础</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Cerchio</translation>
    </message>
    <message>
        <source>手型</source>
        <translation>Mano</translation>
    </message>
    <message>
        <source>填充箭头</source>
        <translation>Freccia piena</translation>
    </message>
    <message>
        <source>线性箭头</source>
        <translation>Freccia vuota</translation>
    </message>
    <message>
        <source>视频编辑</source>
        <translation>Editor video</translation>
    </message>
    <message>
        <source>展开侧边栏</source>
        <translation>Mostra barra laterale</translation>
    </message>
    <message>
        <source>原始</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>跟随视频的比例</source>
        <translation>Segue le proporzioni del video</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>收起侧边栏</source>
        <translation>Nascondi barra laterale</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>分割</source>
        <translation>Dividi</translation>
    </message>
    <message>
        <source>删除片段</source>
        <translation>Elimina clip</translation>
    </message>
    <message>
        <source>循环播放</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>系统声音</source>
        <translation>Audio di sistema</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>缩小时间轴</source>
        <translation>Riduci timeline</translation>
    </message>
    <message>
        <source>放大时间轴</source>
        <translation>Ingrandisci timeline</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>播放 / 暂停</source>
        <translation>Riproduci / pausa</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>作用于当前轨道</source>
        <translation>Agisce sulla traccia attuale</translation>
    </message>
    <message>
        <source>去掉分界（并进相邻片段）</source>
        <translation>Rimuovi divisione (unisce alla clip vicina)</translation>
    </message>
    <message>
        <source>请先加载视频</source>
        <translation>Carica prima un video</translation>
    </message>
    <message>
        <source>播放头此刻在被删片段上（这里已无素材），请移到要分割的片段里</source>
        <translation>La testina è su una clip eliminata (qui non c’è più nulla); spostala nella clip da dividere</translation>
    </message>
    <message>
        <source>这一段太短了，不能再分</source>
        <translation>Questa clip è troppo corta per essere divisa</translation>
    </message>
    <message>
        <source>播放头离片段边缘太近：两端各留 %1ms 以上才能分割</source>
        <translation>La testina è troppo vicina al bordo: lascia più di %1 ms per lato</translation>
    </message>
    <message>
        <source>这段录制里没有这条轨道</source>
        <translation>Questa registrazione non ha questa traccia</translation>
    </message>
    <message>
        <source>播放头此刻在被删片段上（这里已无素材），请移到要分割的位置</source>
        <translation>La testina è su una clip eliminata (qui non c’è più nulla); spostala dove vuoi dividere</translation>
    </message>
    <message>
        <source>播放头离分界太近：两端各留 %1ms 以上才能分割</source>
        <translation>La testina è troppo vicina a una divisione: lascia più di %1 ms per lato</translation>
    </message>
    <message>
        <source>导出为 MP4 视频…</source>
        <translation>Esporta come video MP4…</translation>
    </message>
    <message>
        <source>导出为 GIF 动图…</source>
        <translation>Esporta come GIF…</translation>
    </message>
    <message>
        <source>导出并生成分享链接…</source>
        <translation>Esporta e crea link di condivisione…</translation>
    </message>
    <message>
        <source>保存为 .dravik 工程…</source>
        <translation>Salva come progetto .dravik…</translation>
    </message>
    <message>
        <source>原画直存 · %1MB · 秒级</source>
        <translation>Flusso originale · %1 MB · pochi secondi</translation>
    </message>
    <message>
        <source>%1Mbps · %2MB · 约%3s</source>
        <translation>%1 Mbps · %2 MB · circa %3 s</translation>
    </message>
    <message>
        <source>当前有叠加 / 缩放 / 背景 / 剪辑等需烧录的效果：高 = 按最高码率重编码，放大缩小也清晰；关掉这些效果则可原画直存（零损失 · 秒级）</source>
        <translation>Ci sono effetti da incorporare (sovrapposizioni, zoom, sfondo, tagli): «Alta» ricodifica al bitrate massimo, nitido anche con lo zoom. Senza questi effetti si salva il flusso originale (senza perdite, in pochi secondi).</translation>
    </message>
    <message>
        <source>无烧录效果：选「高」= 原画直存，与预览 / 源文件完全一致，零损失、秒级完成</source>
        <translation>Niente da incorporare: «Alta» salva il flusso originale, identico all’anteprima e alla sorgente, senza perdite e in pochi secondi</translation>
    </message>
    <message>
        <source>声音</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>视频质量</source>
        <translation>Qualità video</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>开始导出</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>导出 GIF</source>
        <translation>Esporta GIF</translation>
    </message>
    <message>
        <source>导出视频</source>
        <translation>Esporta video</translation>
    </message>
    <message>
        <source>GIF 动图 (*.gif)</source>
        <translation>Animazione GIF (*.gif)</translation>
    </message>
    <message>
        <source>MP4 视频 (*.mp4)</source>
        <translation>Video MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message>
        <source>正在导出…（Esc 取消）</source>
        <translation>Esportazione… (Esc annulla)</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>光标</source>
        <translation>Puntatore</translation>
    </message>
    <message>
        <source>录制时的鼠标指针与点击效果</source>
        <translation>Puntatore e clic della registrazione</translation>
    </message>
    <message>
        <source>这段视频没有鼠标记录（用「录制并编辑」录制才会记录光标、点击和按键）。</source>
        <translation>Questo video non ha la traccia del mouse (registra con «Registra e modifica» per salvare puntatore, clic e tasti).</translation>
    </message>
    <message>
        <source>显示光标</source>
        <translation>Mostra puntatore</translation>
    </message>
    <message>
        <source>点击效果</source>
        <translation>Effetto clic</translation>
    </message>
    <message>
        <source>显示轨迹</source>
        <translation>Mostra scia</translation>
    </message>
    <message>
        <source>静止时隐藏</source>
        <translation>Nascondi quando fermo</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>原色</source>
        <translation>Colore originale</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>更多设置</source>
        <translation>Altre impostazioni</translation>
    </message>
    <message>
        <source>行为</source>
        <translation>Comportamento</translation>
    </message>
    <message>
        <source>平滑</source>
        <translation>Levigatura</translation>
    </message>
    <message>
        <source>点击弹跳</source>
        <translation>Rimbalzo al clic</translation>
    </message>
    <message>
        <source>残影</source>
        <translation>Scia</translation>
    </message>
    <message>
        <source>边缘模糊</source>
        <translation>Sfocatura bordi</translation>
    </message>
    <message>
        <source>弹跳时长</source>
        <translation>Durata rimbalzo</translation>
    </message>
    <message>
        <source>点击颜色</source>
        <translation>Colore del clic</translation>
    </message>
    <message>
        <source>点击涟漪</source>
        <translation>Onda del clic</translation>
    </message>
    <message>
        <source>线宽</source>
        <translation>Spessore linea</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>按键</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>把按下的快捷键显示在画面上</source>
        <translation>Mostra nel video le scorciatoie premute</translation>
    </message>
    <message>
        <source>这段视频没有按键记录，这里的设置不会生效。画面里已有的按键是「快速录制」时直接录进去的，无法再调整；想在这里调整按键，请用「录制并编辑」录制（需要「输入监控」权限，并保持「按键效果」打开）。</source>
        <translation>Questo video non ha la traccia dei tasti, quindi queste impostazioni non hanno effetto. I tasti visibili sono stati incorporati da «Registrazione rapida» e non si possono cambiare; per regolarli qui registra con «Registra e modifica» (serve il monitoraggio dell’input e «Tasti a schermo» attivo).</translation>
    </message>
    <message>
        <source>显示按键</source>
        <translation>Mostra tasti</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>左下</source>
        <translation>In basso a sinistra</translation>
    </message>
    <message>
        <source>下中</source>
        <translation>In basso al centro</translation>
    </message>
    <message>
        <source>右下</source>
        <translation>In basso a destra</translation>
    </message>
    <message>
        <source>也可以直接在预览里拖动按键。</source>
        <translation>Puoi anche trascinare i tasti nell’anteprima.</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>自由位置</source>
        <translation>Posizione libera</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>点击处自动放大，镜头跟随光标</source>
        <translation>Ingrandisce dove fai clic e segue il puntatore</translation>
    </message>
    <message>
        <source>这段视频没有鼠标记录，没法自动分析。可以在时间轴「缩放」轨道上拖动，手动添加缩放段。</source>
        <translation>Questo video non ha la traccia del mouse e non può essere analizzato. Trascina sulla traccia «Zoom» della timeline per aggiungere segmenti a mano.</translation>
    </message>
    <message>
        <source>智能缩放</source>
        <translation>Zoom intelligente</translation>
    </message>
    <message>
        <source>强度</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>轻</source>
        <translation>Leggero</translation>
    </message>
    <message>
        <source>约 1.25 倍</source>
        <translation>Circa 1,25×</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>约 1.5 倍</source>
        <translation>Circa 1,5×</translation>
    </message>
    <message>
        <source>强</source>
        <translation>Forte</translation>
    </message>
    <message>
        <source>约 2 倍</source>
        <translation>Circa 2×</translation>
    </message>
    <message>
        <source>重新分析</source>
        <translation>Analizza di nuovo</translation>
    </message>
    <message>
        <source>添加一段</source>
        <translation>Aggiungi segmento</translation>
    </message>
    <message>
        <source>选中的缩放段</source>
        <translation>Segmento di zoom selezionato</translation>
    </message>
    <message>
        <source>%1 – %2（%3 秒）</source>
        <translation>%1 – %2 (%3 s)</translation>
    </message>
    <message>
        <source>倍数</source>
        <translation>Livello di zoom</translation>
    </message>
    <message>
        <source>在预览里拖动蓝色虚线框，可以调整放大的位置。</source>
        <translation>Trascina la cornice blu tratteggiata nell’anteprima per spostare l’area ingrandita.</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Al centro</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>共 %1 段。点时间轴上的紫色块可以单独调整。</source>
        <translation>%1 segmenti. Fai clic su un blocco viola della timeline per regolarlo.</translation>
    </message>
    <message>
        <source>聚焦时长</source>
        <translation>Durata del fuoco</translation>
    </message>
    <message>
        <source>清除全部缩放段</source>
        <translation>Cancella tutti i segmenti di zoom</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>把摄像头画面合成成画中画</source>
        <translation>Inserisce l’immagine della fotocamera nel video</translation>
    </message>
    <message>
        <source>这段录制里没有摄像头画面。录制并编辑时在面板里打开「摄像头」，就会单独录下来；也可以现在选一段视频，合成成画中画。</source>
        <translation>Questa registrazione non ha l’immagine della fotocamera. Attiva «Fotocamera» nel pannello con «Registra e modifica» per registrarla a parte, oppure scegli ora un video da sovrapporre.</translation>
    </message>
    <message>
        <source>选择摄像头视频…</source>
        <translation>Scegli video della fotocamera…</translation>
    </message>
    <message>
        <source>选择摄像头视频</source>
        <translation>Scegli video della fotocamera</translation>
    </message>
    <message>
        <source>视频 (*.mp4 *.mov *.m4v)</source>
        <translation>Video (*.mp4 *.mov *.m4v)</translation>
    </message>
    <message>
        <source>无法读取这段视频</source>
        <translation>Impossibile leggere il video</translation>
    </message>
    <message>
        <source>显示摄像头（总开关）</source>
        <translation>Mostra fotocamera (interruttore generale)</translation>
    </message>
    <message>
        <source>显示摄像头</source>
        <translation>Mostra fotocamera</translation>
    </message>
    <message>
        <source>此片段显示摄像头</source>
        <translation>Fotocamera in questa clip</translation>
    </message>
    <message>
        <source>应用到所有片段</source>
        <translation>Applica a tutte le clip</translation>
    </message>
    <message>
        <source>想让摄像头在不同时间段有不同的位置：在时间轴「摄像头」轨道上点「分割」，再分别设置每一段。</source>
        <translation>Per cambiare posizione alla fotocamera nel tempo, fai clic su «Dividi» sulla traccia «Fotocamera» e regola ogni parte.</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Arrotondato</translation>
    </message>
    <message>
        <source>也可以直接在预览里拖动摄像头。</source>
        <translation>Puoi anche trascinare la fotocamera nell’anteprima.</translation>
    </message>
    <message>
        <source>镜像</source>
        <translation>Specchia</translation>
    </message>
    <message>
        <source>阴影</source>
        <translation>Ombra</translation>
    </message>
    <message>
        <source>系统声音与麦克风可以按时间段分别开关</source>
        <translation>Audio di sistema e microfono si attivano per segmenti</translation>
    </message>
    <message>
        <source>这段录制里没有声音。录制时在面板里打开「系统声音」或「麦克风」，成片里就会带上对应的音轨。</source>
        <translation>Questa registrazione non ha audio. Attiva «Audio di sistema» o «Microfono» nel pannello durante la registrazione per includere quelle tracce.</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>此片段有声音</source>
        <translation>Audio in questa clip</translation>
    </message>
    <message>
        <source>在时间轴「%1」轨道上点「分割」，就能把它按时间段分别开关。</source>
        <translation>Fai clic su «Dividi» sulla traccia «%1» della timeline per attivarla per segmenti.</translation>
    </message>
    <message>
        <source>隐藏</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>开</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>关</source>
        <translation>No</translation>
    </message>
    <message>
        <source>保存录制工程</source>
        <translation>Salva progetto di registrazione</translation>
    </message>
    <message>
        <source>Dravik 录制 (*.dravik)</source>
        <translation>Registrazione Dravik (*.dravik)</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Impossibile salvare</translation>
    </message>
    <message>
        <source>左上</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message>
        <source>上中</source>
        <translation>In alto al centro</translation>
    </message>
    <message>
        <source>右上</source>
        <translation>In alto a destra</translation>
    </message>
    <message>
        <source>左中</source>
        <translation>Al centro a sinistra</translation>
    </message>
    <message>
        <source>右中</source>
        <translation>Al centro a destra</translation>
    </message>
    <message>
        <source>低 · 省空间</source>
        <translation>Bassa · file più piccolo</translation>
    </message>
    <message>
        <source>中 · 推荐</source>
        <translation>Media · consigliata</translation>
    </message>
    <message>
        <source>高 · 超高清</source>
        <translation>Alta · qualità massima</translation>
    </message>
    <message>
        <source>片段 %1 / %2 · %3 – %4</source>
        <translation>Clip %1 / %2 · %3 – %4</translation>
    </message>
    <message>
        <source>撤销：%1</source>
        <translation>Annulla: %1</translation>
    </message>
    <message>
        <source>重做：%1</source>
        <translation>Ripeti: %1</translation>
    </message>
    <message>
        <source>片段边界</source>
        <translation>Bordi della clip</translation>
    </message>
    <message>
        <source>缩放范围</source>
        <translation>Intervallo dello zoom</translation>
    </message>
    <message>
        <source>添加缩放</source>
        <translation>Aggiunta zoom</translation>
    </message>
    <message>
        <source>轨道分界</source>
        <translation>Confine della traccia</translation>
    </message>
    <message>
        <source>移动摄像头</source>
        <translation>Spostamento camera</translation>
    </message>
    <message>
        <source>缩放焦点</source>
        <translation>Fuoco dello zoom</translation>
    </message>
    <message>
        <source>摄像头设置</source>
        <translation>Impostazioni camera</translation>
    </message>
    <message>
        <source>摄像头开关</source>
        <translation>Camera on/off</translation>
    </message>
    <message>
        <source>应用到全部</source>
        <translation>Applica a tutti</translation>
    </message>
    <message>
        <source>摄像头片段</source>
        <translation>Segmento camera</translation>
    </message>
    <message>
        <source>声音片段</source>
        <translation>Segmento audio</translation>
    </message>
    <message>
        <source>声音开关</source>
        <translation>Audio on/off</translation>
    </message>
    <message>
        <source>智能缩放开关</source>
        <translation>Zoom intelligente on/off</translation>
    </message>
    <message>
        <source>缩放强度</source>
        <translation>Intensità dello zoom</translation>
    </message>
    <message>
        <source>缩放倍数</source>
        <translation>Fattore di zoom</translation>
    </message>
    <message>
        <source>清除缩放</source>
        <translation>Rimozione zoom</translation>
    </message>
    <message>
        <source>自动缩放</source>
        <translation>Zoom automatico</translation>
    </message>
    <message>
        <source>删除缩放</source>
        <translation>Eliminazione zoom</translation>
    </message>
    <message>
        <source>合并</source>
        <translation>Unione</translation>
    </message>
    <message>
        <source>已撤销：%1</source>
        <translation>Annullato: %1</translation>
    </message>
    <message>
        <source>已重做：%1</source>
        <translation>Ripetuto: %1</translation>
    </message>
    <message>
        <source>录制里的视频无法打开：%1</source>
        <translation>Impossibile aprire il video della registrazione: %1</translation>
    </message>
    <message>
        <source>指针记录已损坏，读不出来：光标效果和自动缩放已略去。</source>
        <translation>La traccia del puntatore è danneggiata e non si legge: effetti del cursore e zoom automatico sono esclusi.</translation>
    </message>
    <message numerus="yes">
        <source>指针记录中有 %n 行已损坏并被略去：光标效果和自动缩放可能不完整。</source>
        <translation>
            <numerusform>%n riga della traccia del puntatore era danneggiata ed è stata esclusa: effetti del cursore e zoom automatico potrebbero essere incompleti.</numerusform>
            <numerusform>%n righe della traccia del puntatore erano danneggiate e sono state escluse: effetti del cursore e zoom automatico potrebbero essere incompleti.</numerusform>
        </translation>
    </message>
    <message>
        <source>按键记录已损坏，读不出来：按键显示已略去。</source>
        <translation>La traccia dei tasti è danneggiata e non si legge: la visualizzazione dei tasti è esclusa.</translation>
    </message>
    <message numerus="yes">
        <source>按键记录中有 %n 行已损坏并被略去：按键显示可能不完整。</source>
        <translation>
            <numerusform>%n riga della traccia dei tasti era danneggiata ed è stata esclusa: la visualizzazione dei tasti potrebbe essere incompleta.</numerusform>
            <numerusform>%n righe della traccia dei tasti erano danneggiate e sono state escluse: la visualizzazione dei tasti potrebbe essere incompleta.</numerusform>
        </translation>
    </message>
    <message>
        <source>视频本身可以照常编辑和导出。</source>
        <translation>Il video in sé si può modificare ed esportare come sempre.</translation>
    </message>
    <message>
        <source>正在保存工程，保存完成后窗口会关闭…（Esc 取消）</source>
        <translation>Salvataggio del progetto; la finestra si chiuderà al termine… (Esc annulla)</translation>
    </message>
    <message>
        <source>正在导出，请等导出完成后再保存工程。</source>
        <translation>È in corso un’esportazione: salva il progetto quando sarà terminata.</translation>
    </message>
    <message>
        <source>正在保存工程…（Esc 取消）</source>
        <translation>Salvataggio del progetto… (Esc annulla)</translation>
    </message>
    <message>
        <source>正在保存工程，请等保存完成后再试。</source>
        <translation>Il progetto è in fase di salvataggio: riprova al termine.</translation>
    </message>
    <message>
        <source>工程已保存</source>
        <translation>Progetto salvato</translation>
    </message>
    <message>
        <source>工程没有保存到「%1」：%2
请换一个文件夹或文件名再试；如果磁盘已满，请先腾出空间。</source>
        <translation>Il progetto non è stato salvato in «%1»: %2
Prova un’altra cartella o un altro nome di file; se il disco è pieno, libera prima dello spazio.</translation>
    </message>
    <message>
        <source>视频文件「%1」从 %2 起已损坏，之后的画面读不出来：时间轴到 %2 为止，可以照常编辑和导出这之前的部分。录制被中断、复制或下载没有完成的文件常会这样。如果还有原文件，请重新复制一份再打开。</source>
        <translation>Il file video «%1» è danneggiato a partire da %2: dopo non si può leggere nessuna immagine. La timeline finisce a %2 e tutto ciò che viene prima si può modificare ed esportare come al solito. Succede spesso quando una registrazione è stata interrotta o una copia o un download non è terminato. Se hai ancora l’originale, copialo di nuovo e apri la nuova copia.</translation>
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
        <translation>Trascina qui per aggiungere un segmento di zoom, o analizza automaticamente in «Zoom» a sinistra</translation>
    </message>
</context>
<context>
    <name>dravik::ui::WelcomeWindow</name>
    <message>
        <source>欢迎使用 Dravik</source>
        <translation>Benvenuto in Dravik</translation>
    </message>
    <message>
        <source>极速桌面截屏工具</source>
        <translation>Catture dello schermo rapide</translation>
    </message>
    <message>
        <source>开始使用</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Dravik 常驻在系统托盘，点击图标即可截图</source>
        <translation>Dravik resta nell’area di notifica; fai clic sull’icona per catturare</translation>
    </message>
    <message>
        <source>操作手册</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>随时截图</source>
        <translation>Cattura quando vuoi</translation>
    </message>
    <message>
        <source>按下快捷键，截取屏幕任意区域</source>
        <translation>Premi la scorciatoia e cattura qualsiasi area</translation>
    </message>
    <message>
        <source>丰富标注</source>
        <translation>Annotazioni complete</translation>
    </message>
    <message>
        <source>矩形 · 箭头 · 画笔 · 文字 · 马赛克 · 序号 · 聚光灯 · 放大镜 · 水印</source>
        <translation>Rettangolo · freccia · penna · testo · mosaico · numeri · riflettore · lente · filigrana</translation>
    </message>
    <message>
        <source>贴图到桌面</source>
        <translation>Fissa sul desktop</translation>
    </message>
    <message>
        <source>把截图钉在屏幕上，对照查看</source>
        <translation>Tieni una cattura sullo schermo per confrontare</translation>
    </message>
    <message>
        <source>历史回溯</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>随时翻回之前的截图</source>
        <translation>Torna alle catture precedenti quando vuoi</translation>
    </message>
    <message>
        <source>长截图</source>
        <translation>Cattura a scorrimento</translation>
    </message>
    <message>
        <source>滚动截屏，自动拼成一张长图</source>
        <translation>Scorri e unisci tutto in un’immagine lunga</translation>
    </message>
    <message>
        <source>录屏 / GIF</source>
        <translation>Registrazione / GIF</translation>
    </message>
    <message>
        <source>录制屏幕任意区域，一键导出</source>
        <translation>Registra qualsiasi area ed esporta con un clic</translation>
    </message>
    <message>
        <source>图片编辑</source>
        <translation>Editor di immagini</translation>
    </message>
    <message>
        <source>智能擦除 · 丰富背景 · 图片拼接</source>
        <translation>Cancellazione intelligente · sfondi · unione di immagini</translation>
    </message>
    <message>
        <source>视频编辑</source>
        <translation>Editor video</translation>
    </message>
    <message>
        <source>背景 · 光标 · 摄像头 · 按键显示 · 自定义缩放</source>
        <translation>Sfondi · puntatore · fotocamera · tasti · zoom personalizzato</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Cattura</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Fissa</translation>
    </message>
    <message>
        <source>上一张</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>下一张</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>开启权限，Dravik 才能正常工作</source>
        <translation>Concedi i permessi perché Dravik funzioni</translation>
    </message>
    <message>
        <source>屏幕录制</source>
        <translation>Registrazione dello schermo</translation>
    </message>
    <message>
        <source>截图和录屏必需，授权后重启 Dravik 生效</source>
        <translation>Necessario per catture e registrazioni; riavvia Dravik dopo averlo concesso</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>Accessibilità</translation>
    </message>
    <message>
        <source>截图时识别窗口里的按钮 / 输入框</source>
        <translation>Rileva pulsanti e campi durante la cattura</translation>
    </message>
    <message>
        <source>输入监控</source>
        <translation>Monitoraggio dell’input</translation>
    </message>
    <message>
        <source>录屏时显示点击和按键效果</source>
        <translation>Mostra clic e tasti durante la registrazione</translation>
    </message>
    <message>
        <source>麦克风、摄像头：在录屏面板里点开启时，才会询问。</source>
        <translation>Microfono e fotocamera vengono chiesti quando li attivi nel pannello di registrazione.</translation>
    </message>
    <message>
        <source>✓ 已授权</source>
        <translation>✓ Consentito</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Consenti</translation>
    </message>
    <message>
        <source>去系统设置</source>
        <translation>Apri impostazioni di sistema</translation>
    </message>
    <message>
        <source>不可用</source>
        <translation>Non funziona</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>在「设置 › 快捷键」中换一个组合；被其他程序占用的组合在那个程序放开后自动恢复。</source>
        <translation>Scegli un’altra combinazione in Impostazioni › Scorciatoie. Una combinazione occupata da un altro programma torna a funzionare da sola appena quel programma la libera.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>依次应用 system / zh / en，打印 app 与 Qt 自带翻译的结果后退出（诊断用）。</source>
        <translation>Applica ogni lingua a turno, stampa la traduzione di un testo del programma e di Qt ed esce (diagnostica).</translation>
    </message>
    <message>
        <source>Dravik 截图 / 标注 / 贴图工具</source>
        <translation>Dravik: cattura, annota, fissa</translation>
    </message>
    <message>
        <source>长截图截本应用自己的窗口：开一个自滚动窗口当目标，滚动后预览 / 成品必须包含滚动后的画面。</source>
        <translation>Cattura a scorrimento di una finestra del programma: apre una finestra che scorre da sola; anteprima e risultato devono contenere il contenuto scorso.</translation>
    </message>
    <message>
        <source>长截图截真实的截图历史页：滚动后预览 / 成品必须包含滚动后的画面。</source>
        <translation>Cattura a scorrimento della cronologia reale: anteprima e risultato devono contenere il contenuto scorso.</translation>
    </message>
    <message>
        <source>打开设置窗口，1.2 秒后把窗口服务器合成的窗口存成 PNG 并退出（诊断用）。</source>
        <translation>Apre le impostazioni, salva la finestra composta in PNG dopo 1,2 s ed esce (diagnostica).</translation>
    </message>
    <message>
        <source>打开欢迎页，1.2 秒后存成 PNG 并退出（诊断 / 界面目视检查用）。</source>
        <translation>Apre la finestra di benvenuto, la salva in PNG dopo 1,2 s ed esce (diagnostica e controllo visivo).</translation>
    </message>
    <message>
        <source>用合成图代替系统抓屏（无需屏幕录制权限，排查界面问题用）。</source>
        <translation>Usa un’immagine sintetica al posto dello schermo (senza permesso di registrazione; per il debug dell’interfaccia).</translation>
    </message>
    <message>
        <source>录屏端到端自检：选区 → 录制面板 → 开始 → 停止 → 校验成品。</source>
        <translation>Autotest della registrazione: selezione → pannello → avvio → stop → verifica del risultato.</translation>
    </message>
    <message>
        <source>录屏自检模式 quick|gif|edit。</source>
        <translation>Modalità dell’autotest di registrazione: quick|gif|edit.</translation>
    </message>
    <message>
        <source>启动后 N 毫秒自动退出（冒烟测试用）。</source>
        <translation>Esce N millisecondi dopo l’avvio (smoke test).</translation>
    </message>
    <message>
        <source>启动后直接打开设置窗口。</source>
        <translation>Apre le impostazioni all’avvio.</translation>
    </message>
    <message>
        <source>启动后直接打开截图历史页。</source>
        <translation>Apre la cronologia catture all’avvio.</translation>
    </message>
    <message>
        <source>启动后立即发起一次截图。</source>
        <translation>Avvia subito una cattura.</translation>
    </message>
    <message>
        <source>真屏自检：选区 → 点击工具条 → 抓取含覆盖层的屏幕，输出到目录。</source>
        <translation>Autotest su schermo reale: selezione → clic nella barra → cattura dello schermo con la sovrapposizione nella cartella.</translation>
    </message>
    <message>
        <source>长截图端到端自检（配 --fake-capture）：选区 → 长截图 → 合成抓屏滚动 → Enter 完成 → 与真值逐点比对。</source>
        <translation>Autotest della cattura a scorrimento (con --fake-capture): selezione → cattura → scorrimento sintetico → Enter → confronto pixel per pixel.</translation>
    </message>
    <message>
        <source>贴图真窗口自检：层级 / 跨 Space / 置顶 / 点击穿透 / 隐藏恢复。</source>
        <translation>Autotest delle immagini fissate: ordine, spazi di lavoro, sempre in primo piano, clic passanti, nascondi e ripristina.</translation>
    </message>
    <message>
        <source>截图历史导航的键盘自检：真实覆盖层 + 真实全局按键，前台 / 非前台各跑一遍。</source>
        <translation>Autotest da tastiera della cronologia: sovrapposizione e tasti globali reali, con e senza focus.</translation>
    </message>
    <message>
        <source>用户流程 QA：真实输入事件叠加多种交互并检查不变式。</source>
        <translation>QA dei flussi: input reali su molte interazioni, con verifica degli invarianti.</translation>
    </message>
    <message>
        <source>属性栏输入框的真实键盘自检（序号框 / 水印框）。</source>
        <translation>Autotest da tastiera dei campi della barra delle proprietà (numero, filigrana).</translation>
    </message>
    <message>
        <source>激活状态探针：会话结束后 Dravik 是否仍是前台应用。</source>
        <translation>Sonda di attivazione: Dravik resta attivo dopo una sessione?</translation>
    </message>
    <message>
        <source>多桌面探针：覆盖层是否落在当前桌面。</source>
        <translation>Sonda degli spazi di lavoro: la sovrapposizione compare nello spazio attuale?</translation>
    </message>
    <message>
        <source>会话中切到别的应用再回来仍能继续框选。</source>
        <translation>Dopo essere passati a un’altra applicazione e tornati, si può continuare a selezionare.</translation>
    </message>
    <message>
        <source>多显示器多桌面探针：副屏截图时覆盖层落在副屏当前桌面。</source>
        <translation>Sonda multischermo: una cattura sul secondo schermo compare nel suo spazio attuale.</translation>
    </message>
    <message>
        <source>保存框探针：点保存后原生保存框弹着时 Dravik 仍是前台应用。</source>
        <translation>Sonda della finestra di salvataggio: Dravik resta attivo mentre la finestra è aperta.</translation>
    </message>
    <message>
        <source>设置开关探针：用真实 HID 鼠标点击逐个点开关，确认会翻转。</source>
        <translation>Sonda degli interruttori: fa clic su ciascuno con un mouse reale e verifica che cambi.</translation>
    </message>
    <message>
        <source>打印并清除系统残留的修饰键按住状态。</source>
        <translation>Mostra e rilascia i tasti modificatori che il sistema crede premuti.</translation>
    </message>
    <message>
        <source>贴图越界探针：把贴图放到屏幕外再读回几何。</source>
        <translation>Sonda fuori schermo: sposta un’immagine fissata fuori dallo schermo e rilegge la posizione.</translation>
    </message>
    <message>
        <source>窗口类 QA：设置 / 图片编辑 / 历史页逐项操作与被裁文字扫描。</source>
        <translation>QA delle finestre: impostazioni, editor di immagini e cronologia passo passo, cercando testo tagliato.</translation>
    </message>
    <message>
        <source>贴图 QA：真实 HID 双击 / 滚轮 / 拖动。</source>
        <translation>QA delle immagini fissate: doppi clic, rotellina e trascinamenti reali.</translation>
    </message>
    <message>
        <source>视频编辑页 QA。</source>
        <translation>QA dell’editor video.</translation>
    </message>
    <message>
        <source>托盘菜单 QA。</source>
        <translation>QA del menu dell’area di notifica.</translation>
    </message>
    <message>
        <source>全局热键叠加 QA。</source>
        <translation>QA delle scorciatoie globali.</translation>
    </message>
    <message>
        <source>中文输入法就地输入探针：开输入框 + 注入真实拼音按键，看框有没有变宽。</source>
        <translation>Sonda del metodo di input: apre un campo, invia tasti pinyin reali e verifica che si allarghi.</translation>
    </message>
    <message>
        <source>用录制指南给「图片编辑」做一份操作指南（真实点击自己的界面）。</source>
        <translation>Registra una guida dell’editor di immagini facendo clic sulla propria interfaccia.</translation>
    </message>
    <message>
        <source>step-dogfood 的标题 / 描述 JSON（{title, steps:[{title, desc}]}）。</source>
        <translation>Titoli e descrizioni per step-dogfood in JSON ({title, steps:[{title, desc}]}).</translation>
    </message>
    <message>
        <source>用指定语言（system / zh / en）跑这次会话，**不写回设置**（自检、界面目视检查用）。</source>
        <translation>Esegue questa sessione nella lingua indicata senza salvarla nelle impostazioni (autotest e controllo visivo).</translation>
    </message>
    <message>
        <source>要打开的 .dravik 录制文件或图片。</source>
        <translation>Una registrazione .dravik o un’immagine da aprire.</translation>
    </message>
    <message>
        <source>界面语言截图：各窗口与覆盖层逐个截图，扫描被裁文字和未翻译的中文。</source>
        <translation>Screenshot per lingua: acquisisce ogni finestra e la sovrapposizione e cerca testo tagliato e cinese non tradotto.</translation>
    </message>
</context>
</TS>
