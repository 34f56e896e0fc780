<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>Account</name>
    <message>
        <source>邮箱格式不正确。</source>
        <translation>La dirección de correo no es válida.</translation>
    </message>
    <message>
        <source>验证码不正确或已过期，请重新获取。</source>
        <translation>El código es incorrecto o ha caducado. Solicita uno nuevo.</translation>
    </message>
    <message>
        <source>验证码错误次数过多，请重新获取验证码。</source>
        <translation>Demasiados códigos incorrectos. Solicita un código nuevo.</translation>
    </message>
    <message>
        <source>请求太频繁，请 %1 秒后再试。</source>
        <translation>Demasiadas solicitudes. Inténtalo de nuevo en %1 s.</translation>
    </message>
    <message>
        <source>请求太频繁，请稍后再试。</source>
        <translation>Demasiadas solicitudes. Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>验证码邮件发送失败，请稍后重试。</source>
        <translation>No se pudo enviar el correo con el código. Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>无法连接到服务器，请检查网络后重试。</source>
        <translation>No se puede conectar con el servidor. Revisa la conexión e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>登录已失效，请重新登录。</source>
        <translation>Tu sesión ha caducado. Vuelve a iniciar sesión.</translation>
    </message>
    <message>
        <source>你在网页上拒绝了这次登录。</source>
        <translation>Rechazaste este inicio de sesión en el navegador.</translation>
    </message>
    <message>
        <source>登录等待超时（确认码 10 分钟内有效），请重新点「在浏览器中登录」。</source>
        <translation>Se agotó el tiempo de inicio de sesión (los códigos valen 10 minutos). Vuelve a hacer clic en «Iniciar sesión en el navegador».</translation>
    </message>
    <message>
        <source>当前版本不支持浏览器登录。</source>
        <translation>Esta versión no permite iniciar sesión con el navegador.</translation>
    </message>
    <message>
        <source>服务器返回了无法识别的结果，请稍后重试。</source>
        <translation>El servidor envió una respuesta desconocida. Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>操作失败（%1）。</source>
        <translation>Algo salió mal (%1).</translation>
    </message>
    <message>
        <source>请先登录账号，再使用云空间分享。</source>
        <translation>Inicia sesión para compartir desde tu espacio en la nube.</translation>
    </message>
    <message>
        <source>云空间容量已满，请先删除一些文件。</source>
        <translation>Tu espacio en la nube está lleno. Elimina algunos archivos primero.</translation>
    </message>
    <message>
        <source>文件太大，超过了单个文件的大小上限。</source>
        <translation>El archivo supera el tamaño máximo permitido.</translation>
    </message>
    <message>
        <source>暂不支持分享这种类型的文件。</source>
        <translation>Todavía no se pueden compartir archivos de este tipo.</translation>
    </message>
    <message>
        <source>无法从这个文件生成用于安全检查的截图，请换一个文件再试。</source>
        <translation>No se pudo crear la vista previa para la comprobación de seguridad. Prueba con otro archivo.</translation>
    </message>
    <message>
        <source>这张图片没有通过自动安全检查（或已被举报），无法生成分享链接。</source>
        <translation>Esta imagen no superó la comprobación de seguridad automática (o fue denunciada) y no se puede compartir.</translation>
    </message>
    <message>
        <source>这张图片没有通过自动安全检查（或已被举报），无法生成分享链接。如果是误判，请联系%1。</source>
        <translation>Esta imagen no superó la comprobación de seguridad automática (o fue denunciada) y no se puede compartir. Si es un error, escribe a %1.</translation>
    </message>
    <message>
        <source>这个文件正在复核中，暂时不能删除。</source>
        <translation>Este archivo está en revisión y aún no se puede eliminar.</translation>
    </message>
    <message>
        <source>密码需要 4–64 个字符。</source>
        <translation>La contraseña debe tener entre 4 y 64 caracteres.</translation>
    </message>
    <message>
        <source>有效期需要在未来，且不超过 10 年。</source>
        <translation>La fecha de caducidad debe ser futura y no superar los 10 años.</translation>
    </message>
    <message>
        <source>已取消上传。</source>
        <translation>Subida cancelada.</translation>
    </message>
    <message>
        <source>正在上传另一个文件，请稍后再试。</source>
        <translation>Se está subiendo otro archivo. Inténtalo en un momento.</translation>
    </message>
    <message>
        <source>读取文件失败，无法上传。</source>
        <translation>No se pudo leer el archivo, así que no se subió.</translation>
    </message>
    <message>
        <source>未通过自动安全检查（或已被举报）</source>
        <translation>No superó la comprobación de seguridad automática (o fue denunciado)</translation>
    </message>
    <message>
        <source>无法生成安全检查截图</source>
        <translation>No se pudo crear la vista previa de seguridad</translation>
    </message>
    <message>
        <source>文件太大</source>
        <translation>Archivo demasiado grande</translation>
    </message>
    <message>
        <source>不支持这种文件类型</source>
        <translation>Tipo de archivo no admitido</translation>
    </message>
    <message>
        <source>云空间容量已满</source>
        <translation>Espacio en la nube lleno</translation>
    </message>
    <message>
        <source>未登录或登录已过期</source>
        <translation>Sin sesión iniciada o sesión caducada</translation>
    </message>
    <message>
        <source>网络连接失败</source>
        <translation>Error de conexión de red</translation>
    </message>
    <message>
        <source>没有配置在线服务。请把 DRAVIK_API_BASE 设为服务地址，再重新启动 Dravik。</source>
        <translation>No hay ningún servicio en línea configurado. Define DRAVIK_API_BASE con la dirección del servicio y reinicia Dravik.</translation>
    </message>
    <message>
        <source>没有配置在线服务</source>
        <translation>No hay servicio en línea configurado</translation>
    </message>
</context>
<context>
    <name>BackgroundGenerator</name>
    <message>
        <source>马卡龙</source>
        <translation>Macarón</translation>
    </message>
    <message>
        <source>星空紫</source>
        <translation>Violeta estelar</translation>
    </message>
    <message>
        <source>蜜桃</source>
        <translation>Melocotón</translation>
    </message>
    <message>
        <source>海盐</source>
        <translation>Sal marina</translation>
    </message>
    <message>
        <source>莫兰迪</source>
        <translation>Morandi</translation>
    </message>
    <message>
        <source>落日</source>
        <translation>Ocaso</translation>
    </message>
    <message>
        <source>晚霞</source>
        <translation>Arrebol</translation>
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
        <translation>Coral</translation>
    </message>
    <message>
        <source>紫夜</source>
        <translation>Noche violeta</translation>
    </message>
    <message>
        <source>海洋</source>
        <translation>Océano</translation>
    </message>
    <message>
        <source>日落</source>
        <translation>Puesta de sol</translation>
    </message>
    <message>
        <source>森林</source>
        <translation>Bosque</translation>
    </message>
    <message>
        <source>赛博</source>
        <translation>Ciber</translation>
    </message>
    <message>
        <source>夜幕</source>
        <translation>Anochecer</translation>
    </message>
    <message>
        <source>晨雾</source>
        <translation>Niebla matinal</translation>
    </message>
    <message>
        <source>复古</source>
        <translation>Retro</translation>
    </message>
    <message>
        <source>糖果</source>
        <translation>Caramelo</translation>
    </message>
    <message>
        <source>柔光点</source>
        <translation>Puntos suaves</translation>
    </message>
    <message>
        <source>流光渐变</source>
        <translation>Degradado fluido</translation>
    </message>
    <message>
        <source>美学流体</source>
        <translation>Fluido</translation>
    </message>
    <message>
        <source>网格阵列</source>
        <translation>Cuadrícula</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>使用</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>好</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>GifEncoder</name>
    <message>
        <source>GifEncoder: 帧尺寸非法</source>
        <translation>Tamaño de fotograma GIF no válido</translation>
    </message>
    <message>
        <source>GifEncoder: 打开输出文件失败</source>
        <translation>No se pudo abrir el archivo GIF para escribir</translation>
    </message>
    <message>
        <source>GifEncoder: 流未初始化或帧数据为空</source>
        <translation>El codificador GIF no se inició o el fotograma está vacío</translation>
    </message>
    <message>
        <source>GifEncoder: 帧尺寸与流不一致</source>
        <translation>El tamaño de un fotograma no coincide con el GIF</translation>
    </message>
    <message>
        <source>GifEncoder: 帧量化失败</source>
        <translation>No se pudo reducir un fotograma a los colores de GIF</translation>
    </message>
    <message>
        <source>GifEncoder: 帧列表为空</source>
        <translation>No hay fotogramas para el GIF</translation>
    </message>
    <message>
        <source>GifEncoder: 帧尺寸不一致</source>
        <translation>Los fotogramas del GIF tienen tamaños distintos</translation>
    </message>
    <message>
        <source>GifEncoder: 帧像素缓冲不足（byteLength &lt; width*height*bpp）</source>
        <translation>Un fotograma GIF tiene menos píxeles de los necesarios</translation>
    </message>
    <message>
        <source>GifEncoder: 写入输出文件失败</source>
        <translation>No se pudo escribir el archivo GIF</translation>
    </message>
</context>
<context>
    <name>HotkeyEdit</name>
    <message>
        <source>请按下新的快捷键…</source>
        <translation>Pulsa el nuevo atajo…</translation>
    </message>
    <message>
        <source>未设置</source>
        <translation>Sin definir</translation>
    </message>
</context>
<context>
    <name>LinuxAutoStart</name>
    <message>
        <source>写入自启动文件失败</source>
        <translation>No se pudo escribir el archivo de inicio automático</translation>
    </message>
</context>
<context>
    <name>LinuxCamera</name>
    <message>
        <source>摄像头无法使用：请确认已接入摄像头，并确认当前用户有权访问视频设备（video 组）</source>
        <translation>No se puede usar la cámara. Comprueba que hay una cámara conectada y que tu usuario puede usar dispositivos de vídeo (grupo «video»).</translation>
    </message>
    <message>
        <source>摄像头没有在预览</source>
        <translation>La cámara no está en vista previa</translation>
    </message>
    <message>
        <source>摄像头没有录到画面</source>
        <translation>La cámara no grabó imagen</translation>
    </message>
</context>
<context>
    <name>LinuxScreenRecorder</name>
    <message>
        <source>找不到要录制的显示器</source>
        <translation>No se encontró la pantalla que grabar</translation>
    </message>
    <message>
        <source>录制区域无效</source>
        <translation>El área de grabación no es válida</translation>
    </message>
    <message>
        <source>抓取屏幕失败</source>
        <translation>No se pudo capturar la pantalla</translation>
    </message>
    <message>
        <source>录制区域太小</source>
        <translation>El área de grabación es demasiado pequeña</translation>
    </message>
    <message>
        <source>无法录制麦克风：%1</source>
        <translation>No se puede grabar el micrófono: %1</translation>
    </message>
    <message>
        <source>写入视频失败</source>
        <translation>No se pudo escribir el vídeo</translation>
    </message>
    <message>
        <source>这次录制没有系统声音：%1。请确认声音服务（PulseAudio）在运行，并有播放设备。</source>
        <translation>Esta grabación no tiene sonido del sistema: %1. Comprueba que el servidor de sonido (PulseAudio) esté en marcha y tenga un dispositivo de reproducción.</translation>
    </message>
</context>
<context>
    <name>LongCaptureLoss</name>
    <message>
        <source>长截图可能不完整</source>
        <translation>Captura quizá incompleta</translation>
    </message>
    <message>
        <source>有些行未能拼接，在图中灰色条带处缺失。请放慢滚动，重新截图。</source>
        <translation>No se pudieron unir algunas filas; faltan en la franja gris. Desplázate más despacio y vuelve a capturar.</translation>
    </message>
    <message>
        <source>有些行位置不确定，可能缺失或重复。请放慢滚动，重新截图。</source>
        <translation>Filas sin situar: pueden faltar o repetirse. Desplázate más despacio y vuelve a capturar.</translation>
    </message>
</context>
<context>
    <name>LongCaptureStitcher</name>
    <message>
        <source>长截图占用的内存已达到上限，之后滚动的内容没有拼入</source>
        <translation>La captura con desplazamiento alcanzó su límite de memoria; lo desplazado después no se añadió</translation>
    </message>
    <message>
        <source>长截图已达到 %1 像素高的上限，之后滚动的内容没有拼入</source>
        <translation>La captura con desplazamiento alcanzó el alto máximo de %1 píxeles; lo desplazado después no se añadió</translation>
    </message>
    <message>
        <source>内存不足，长截图无法完成拼接</source>
        <translation>No hay memoria suficiente para terminar la captura con desplazamiento</translation>
    </message>
    <message>
        <source>屏幕分辨率已改变，之后滚动的内容没有拼入</source>
        <translation>La resolución de la pantalla cambió; lo desplazado después no se añadió</translation>
    </message>
    <message>
        <source>部分内容未能拼入，长截图可能不完整；请放慢滚动后重新截图</source>
        <translation>Algunas filas no se pudieron unir; la captura puede estar incompleta. Desplázate más despacio y vuelve a capturar</translation>
    </message>
</context>
<context>
    <name>OcrEngine</name>
    <message>
        <source>本版本不含文字识别组件：运行 scripts/fetch_ocr_models.sh 安装模型，或将模型放入 %1</source>
        <translation>Esta compilación no incluye el reconocimiento de texto. Ejecuta scripts/fetch_ocr_models.sh para instalar los modelos o colócalos en %1</translation>
    </message>
    <message>
        <source>缺少 OCR 模型文件：%1（运行 scripts/fetch_ocr_models.sh）</source>
        <translation>Falta un archivo de modelo de reconocimiento de texto: %1 (ejecuta scripts/fetch_ocr_models.sh)</translation>
    </message>
    <message>
        <source>无法读取 %1</source>
        <translation>No se puede leer %1</translation>
    </message>
    <message>
        <source>rec 字典为空：%1</source>
        <translation>El diccionario de reconocimiento está vacío: %1</translation>
    </message>
    <message>
        <source>加载 OCR 模型失败：%1</source>
        <translation>No se pudieron cargar los modelos de reconocimiento de texto: %1</translation>
    </message>
    <message>
        <source>引擎未就绪</source>
        <translation>El reconocimiento de texto no está listo</translation>
    </message>
    <message>
        <source>图像太小</source>
        <translation>La imagen es demasiado pequeña</translation>
    </message>
    <message>
        <source>内存不足，无法转换图像</source>
        <translation>No hay memoria suficiente para convertir la imagen</translation>
    </message>
    <message>
        <source>找不到 OCR 模型（运行 scripts/fetch_ocr_models.sh 下载到 models/ocr/）</source>
        <translation>No se encontraron los modelos de reconocimiento de texto (ejecuta scripts/fetch_ocr_models.sh para descargarlos en models/ocr/)</translation>
    </message>
    <message>
        <source>加载 OCR 模型失败</source>
        <translation>No se pudieron cargar los modelos de reconocimiento de texto</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>%1失败（%2）</source>
        <translation>Error al %1 (%2)</translation>
    </message>
    <message>
        <source>打开系统声音</source>
        <translation>abrir el sonido del sistema</translation>
    </message>
    <message>
        <source>打开麦克风</source>
        <translation>abrir el micrófono</translation>
    </message>
    <message>
        <source>没有可用的播放设备</source>
        <translation>No hay ningún dispositivo de reproducción</translation>
    </message>
    <message>
        <source>没有可用的麦克风</source>
        <translation>No hay ningún micrófono</translation>
    </message>
    <message>
        <source>没有音频片段</source>
        <translation>No hay clips de audio</translation>
    </message>
    <message>
        <source>没有可用的音轨</source>
        <translation>No hay ninguna pista de audio utilizable</translation>
    </message>
    <message>
        <source>没有这条音轨</source>
        <translation>Esa pista de audio no existe</translation>
    </message>
    <message>
        <source>FFmpeg：%1失败（%2）</source>
        <translation>FFmpeg: error al %1 (%2)</translation>
    </message>
    <message>
        <source>设置解码输出格式</source>
        <translation>fijar el formato de salida del decodificador</translation>
    </message>
    <message>
        <source>读不到视频画面</source>
        <translation>No se pudo leer ninguna imagen del vídeo</translation>
    </message>
    <message>
        <source>无法定位到起点</source>
        <translation>No se pudo ir al inicio</translation>
    </message>
    <message>
        <source>读不到第一帧</source>
        <translation>No se pudo leer el primer fotograma</translation>
    </message>
    <message>
        <source>视频尺寸无效</source>
        <translation>Tamaño de vídeo no válido</translation>
    </message>
    <message>
        <source>创建写入器</source>
        <translation>crear el codificador</translation>
    </message>
    <message>
        <source>添加视频流</source>
        <translation>añadir el flujo de vídeo</translation>
    </message>
    <message>
        <source>设置输入格式</source>
        <translation>fijar el formato de entrada</translation>
    </message>
    <message>
        <source>开始写入</source>
        <translation>empezar a escribir</translation>
    </message>
    <message>
        <source>写入器没有打开</source>
        <translation>El codificador no está abierto</translation>
    </message>
    <message>
        <source>收尾</source>
        <translation>cerrar el archivo</translation>
    </message>
    <message>
        <source>没有要写入的片段</source>
        <translation>No hay nada que escribir</translation>
    </message>
    <message>
        <source>写入视频失败</source>
        <translation>No se pudo escribir el vídeo</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>abrir el archivo</translation>
    </message>
    <message>
        <source>读取流信息</source>
        <translation>leer la información del flujo</translation>
    </message>
    <message>
        <source>查找视频流</source>
        <translation>buscar el flujo de vídeo</translation>
    </message>
    <message>
        <source>创建输出</source>
        <translation>crear la salida</translation>
    </message>
    <message>
        <source>添加音频流</source>
        <translation>añadir el flujo de audio</translation>
    </message>
    <message>
        <source>无法混合音轨</source>
        <translation>No se pudieron mezclar las pistas de audio</translation>
    </message>
    <message>
        <source>创建文件</source>
        <translation>crear el archivo</translation>
    </message>
    <message>
        <source>定位</source>
        <translation>saltar a la posición</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>escribir</translation>
    </message>
    <message>
        <source>编码音频</source>
        <translation>codificar el audio</translation>
    </message>
    <message>
        <source>读取视频</source>
        <translation>leer el vídeo</translation>
    </message>
    <message>
        <source>完成写入</source>
        <translation>cerrar el archivo</translation>
    </message>
    <message>
        <source>原画直存只能保存一段连续的范围</source>
        <translation>El flujo original solo se puede guardar para un tramo continuo</translation>
    </message>
    <message>
        <source>无法载入媒体组件（FFmpeg），请重新安装 Dravik</source>
        <translation>No se pudo cargar el componente multimedia (FFmpeg). Vuelve a instalar Dravik.</translation>
    </message>
    <message>
        <source>找不到文件「%1」：它可能已被移动或删除。</source>
        <translation>No se encuentra el archivo «%1»: puede que se haya movido o eliminado.</translation>
    </message>
    <message>
        <source>没有读取文件「%1」的权限。</source>
        <translation>No tienes permiso para leer el archivo «%1».</translation>
    </message>
    <message>
        <source>「%1」是文件夹，不是视频文件。</source>
        <translation>«%1» es una carpeta, no un archivo de vídeo.</translation>
    </message>
    <message>
        <source>视频文件「%1」不完整或已损坏，读不出它的格式：录制被中断、复制或下载没有完成的文件常会这样。如果还有原文件，请重新复制一份再打开。</source>
        <translation>El archivo de vídeo «%1» está incompleto o dañado y no se puede leer su formato. Suele pasar cuando una grabación se interrumpió o una copia o descarga no terminó. Si aún tienes el original, vuelve a copiarlo y abre la nueva copia.</translation>
    </message>
    <message>
        <source>「%1」里没有视频画面（可能只有声音）：请选择一个视频文件。</source>
        <translation>«%1» no contiene imagen de vídeo (quizá solo sonido). Elige un archivo de vídeo.</translation>
    </message>
    <message>
        <source>不支持这个视频的编码格式（%1）：请先用其他程序把它转成 H.264 编码的 MP4，再打开。</source>
        <translation>El códec de este vídeo (%1) no es compatible. Conviértelo primero a MP4 H.264 con otro programa y abre ese archivo.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>图像缺失</source>
        <translation>Falta la imagen</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>Guardada</translation>
    </message>
    <message>
        <source>已贴图</source>
        <translation>Fijada</translation>
    </message>
    <message>
        <source>已编辑</source>
        <translation>Editada</translation>
    </message>
    <message>
        <source>已导入</source>
        <translation>Importada</translation>
    </message>
    <message>
        <source>已分享</source>
        <translation>Compartida</translation>
    </message>
    <message>
        <source>录屏</source>
        <translation>Grabación de pantalla</translation>
    </message>
    <message>
        <source>录制指南</source>
        <translation>Grabar guía</translation>
    </message>
    <message>
        <source>已导出</source>
        <translation>Exportada</translation>
    </message>
    <message>
        <source>未完成</source>
        <translation>Sin terminar</translation>
    </message>
    <message>
        <source>点击移除标签「%1」</source>
        <translation>Haz clic para quitar la etiqueta «%1»</translation>
    </message>
    <message>
        <source>噪点</source>
        <translation>Ruido</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>格宽</source>
        <translation>Ancho de celda</translation>
    </message>
    <message>
        <source>格高</source>
        <translation>Alto de celda</translation>
    </message>
    <message>
        <source>振幅</source>
        <translation>Amplitud</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Redondeo</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>画布旋转</source>
        <translation>Rotación del lienzo</translation>
    </message>
    <message>
        <source>单元旋转</source>
        <translation>Rotación de celdas</translation>
    </message>
    <message>
        <source>波动</source>
        <translation>Ondulación</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>把当前颜色加进色板</source>
        <translation>Añadir el color actual a la paleta</translation>
    </message>
    <message>
        <source>左：原来的颜色&#x3000;右：现在的颜色</source>
        <translation>Izquierda: color anterior   Derecha: color actual</translation>
    </message>
    <message>
        <source>取色：点一下，再点画面上任意位置吸取颜色（Esc 取消）</source>
        <translation>Cuentagotas: haz clic aquí y luego en cualquier punto de la pantalla (Esc cancela)</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>指南</source>
        <translation>Guías</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>今天</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>近三天</source>
        <translation>Últimos 3 días</translation>
    </message>
    <message>
        <source>近 7 天</source>
        <translation>Últimos 7 días</translation>
    </message>
    <message>
        <source>以上</source>
        <translation>Anteriores</translation>
    </message>
    <message>
        <source>自定义颜色</source>
        <translation>Color personalizado</translation>
    </message>
    <message>
        <source>原色</source>
        <translation>Color original</translation>
    </message>
    <message numerus="yes">
        <source>%n 步</source>
        <translation>
            <numerusform>%n paso</numerusform>
            <numerusform>%n pasos</numerusform>
        </translation>
    </message>
    <message>
        <source>导出 HTML</source>
        <translation>Exportar a HTML</translation>
    </message>
    <message>
        <source>HTML 文档 (*.html)</source>
        <translation>Documento HTML (*.html)</translation>
    </message>
    <message>
        <source>导出 PDF</source>
        <translation>Exportar a PDF</translation>
    </message>
    <message>
        <source>PDF 文档 (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>导出 Markdown</source>
        <translation>Exportar a Markdown</translation>
    </message>
    <message>
        <source>Markdown 文档 (*.md)</source>
        <translation>Documento Markdown (*.md)</translation>
    </message>
    <message>
        <source>导出 Word</source>
        <translation>Exportar a Word</translation>
    </message>
    <message>
        <source>Word 文档 (*.docx)</source>
        <translation>Documento de Word (*.docx)</translation>
    </message>
    <message>
        <source>导出 PowerPoint</source>
        <translation>Exportar a PowerPoint</translation>
    </message>
    <message>
        <source>PowerPoint 演示文稿 (*.pptx)</source>
        <translation>Presentación de PowerPoint (*.pptx)</translation>
    </message>
    <message>
        <source>导出 SCORM 课件包</source>
        <translation>Exportar paquete SCORM</translation>
    </message>
    <message>
        <source>SCORM 1.2 课件包 (*.zip)</source>
        <translation>Paquete SCORM 1.2 (*.zip)</translation>
    </message>
    <message>
        <source>导出 JSON</source>
        <translation>Exportar a JSON</translation>
    </message>
    <message>
        <source>JSON 文件 (*.json)</source>
        <translation>Archivo JSON (*.json)</translation>
    </message>
</context>
<context>
    <name>QStyledItemDelegate</name>
    <message>
        <source>（未命名）</source>
        <translation>(Sin título)</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>适应窗口</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>原始大小（100%）</source>
        <translation>Tamaño real (100%)</translation>
    </message>
</context>
<context>
    <name>SaveService</name>
    <message>
        <source>没有可保存的图片</source>
        <translation>No hay ninguna imagen que guardar</translation>
    </message>
    <message>
        <source>未指定保存目录</source>
        <translation>No se indicó ninguna carpeta de destino</translation>
    </message>
    <message>
        <source>无法创建目录：%1</source>
        <translation>No se puede crear la carpeta: %1</translation>
    </message>
    <message>
        <source>写入文件失败：%1</source>
        <translation>No se pudo escribir el archivo: %1</translation>
    </message>
    <message>
        <source>磁盘已满。请腾出空间，或在设置的「保存」页换一个保存位置。</source>
        <translation>El disco está lleno. Libera espacio o elige otra ubicación en la página «Guardar» de la configuración.</translation>
    </message>
    <message>
        <source>没有写入这个文件夹的权限。请在设置的「保存」页换一个保存位置。</source>
        <translation>No tienes permiso para escribir en esta carpeta. Elige otra ubicación en la página «Guardar» de la configuración.</translation>
    </message>
    <message>
        <source>这个文件夹在只读的磁盘上。请在设置的「保存」页换一个保存位置。</source>
        <translation>Esta carpeta está en un disco de solo lectura. Elige otra ubicación en la página «Guardar» de la configuración.</translation>
    </message>
    <message>
        <source>文件超过了系统允许的大小。</source>
        <translation>El archivo supera el tamaño que permite el sistema.</translation>
    </message>
    <message>
        <source>写入文件失败：%1
%2</source>
        <translation>No se pudo escribir el archivo: %1
%2</translation>
    </message>
</context>
<context>
    <name>ShareSettingsDialog</name>
    <message>
        <source>永不过期</source>
        <translation>Nunca caduca</translation>
    </message>
    <message>
        <source>%1 到期</source>
        <translation>Caduca el %1</translation>
    </message>
    <message>
        <source>已于 %1 过期</source>
        <translation>Caducó el %1</translation>
    </message>
</context>
<context>
    <name>StepExport</name>
    <message>
        <source>无法创建图片目录：%1</source>
        <translation>No se puede crear la carpeta de imágenes: %1</translation>
    </message>
    <message>
        <source>无法写入图片：%1</source>
        <translation>No se puede escribir la imagen: %1</translation>
    </message>
    <message>
        <source>无法生成 PDF</source>
        <translation>No se pudo crear el PDF</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Consejo</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>zh-CN</source>
        <translation>es</translation>
    </message>
    <message numerus="yes">
        <source>共 %n 步</source>
        <translation>
            <numerusform>%n paso</numerusform>
            <numerusform>%n pasos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StepTitle</name>
    <message>
        <source>按钮</source>
        <translation>botón</translation>
    </message>
    <message>
        <source>下拉菜单</source>
        <translation>menú desplegable</translation>
    </message>
    <message>
        <source>菜单项</source>
        <translation>elemento de menú</translation>
    </message>
    <message>
        <source>菜单</source>
        <translation>menú</translation>
    </message>
    <message>
        <source>单选按钮</source>
        <translation>botón de opción</translation>
    </message>
    <message>
        <source>链接</source>
        <translation>enlace</translation>
    </message>
    <message>
        <source>输入框</source>
        <translation>campo</translation>
    </message>
    <message>
        <source>标签页</source>
        <translation>pestaña</translation>
    </message>
    <message>
        <source>列表项</source>
        <translation>elemento de lista</translation>
    </message>
    <message>
        <source>按下按键</source>
        <translation>Pulsar una tecla</translation>
    </message>
    <message>
        <source>按下 %1</source>
        <translation>Pulsar %1</translation>
    </message>
    <message>
        <source>在 %1 中按下 %2</source>
        <translation>Pulsar %2 en %1</translation>
    </message>
    <message>
        <source>双击</source>
        <translation>Doble clic</translation>
    </message>
    <message>
        <source>右键点击</source>
        <translation>Clic derecho</translation>
    </message>
    <message>
        <source>点击</source>
        <translation>Clic</translation>
    </message>
    <message>
        <source>在 %1 中双击</source>
        <translation>Doble clic en %1</translation>
    </message>
    <message>
        <source>在 %1 中右键点击</source>
        <translation>Clic derecho en %1</translation>
    </message>
    <message>
        <source>在 %1 中点击</source>
        <translation>Clic en %1</translation>
    </message>
    <message>
        <source>双击「%1」</source>
        <translation>Doble clic en «%1»</translation>
    </message>
    <message>
        <source>双击「%1」%2</source>
        <translation>Doble clic en el %2 «%1»</translation>
    </message>
    <message>
        <source>右键点击「%1」</source>
        <translation>Clic derecho en «%1»</translation>
    </message>
    <message>
        <source>右键点击「%1」%2</source>
        <translation>Clic derecho en el %2 «%1»</translation>
    </message>
    <message>
        <source>点击「%1」</source>
        <translation>Clic en «%1»</translation>
    </message>
    <message>
        <source>点击「%1」%2</source>
        <translation>Clic en el %2 «%1»</translation>
    </message>
    <message>
        <source>如何使用 %1</source>
        <translation>Cómo usar %1</translation>
    </message>
    <message>
        <source>操作指南 %1</source>
        <translation>Guía paso a paso %1</translation>
    </message>
</context>
<context>
    <name>WelcomeArt</name>
    <message>
        <source>上一张截图</source>
        <translation>Captura anterior</translation>
    </message>
    <message>
        <source>回到当前</source>
        <translation>Volver a la actual</translation>
    </message>
</context>
<context>
    <name>WindowChrome</name>
    <message>
        <source>最小化</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ZipWriter</name>
    <message>
        <source>有文件在打包时发生了变化，请稍后重试</source>
        <translation>Un archivo cambió mientras se empaquetaba. Vuelva a intentarlo en un momento.</translation>
    </message>
</context>
<context>
    <name>dravik::AppController</name>
    <message>
        <source>截图失败</source>
        <translation>Error en la captura</translation>
    </message>
    <message>
        <source>保存失败：%1</source>
        <translation>No se pudo guardar: %1</translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation>No se pudo cambiar el ajuste</translation>
    </message>
    <message>
        <source>链接已更新</source>
        <translation>Enlace actualizado</translation>
    </message>
    <message>
        <source> · 已设置密码</source>
        <translation> · con contraseña</translation>
    </message>
    <message>
        <source> · 无密码</source>
        <translation> · sin contraseña</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>Algo salió mal</translation>
    </message>
    <message>
        <source>链接已失效</source>
        <translation>Enlace desactivado</translation>
    </message>
    <message>
        <source>访客将无法再打开，云端文件仍保留</source>
        <translation>Las visitas ya no podrán abrirlo; el archivo sigue en tu espacio en la nube</translation>
    </message>
    <message>
        <source>Dravik · 上传完成</source>
        <translation>Dravik · Subida completada</translation>
    </message>
    <message>
        <source>Dravik · 正在上传 %1%</source>
        <translation>Dravik · Subiendo %1%</translation>
    </message>
    <message>
        <source>正在上传…</source>
        <translation>Subiendo…</translation>
    </message>
    <message>
        <source>上传完成</source>
        <translation>Subida completada</translation>
    </message>
    <message>
        <source>Dravik 录屏 %1.%2</source>
        <translation>Grabación de Dravik %1.%2</translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation>Error en la subida</translation>
    </message>
    <message>
        <source>选择要编辑的图片</source>
        <translation>Elige una imagen para editar</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>No se pudo abrir</translation>
    </message>
    <message>
        <source>无法读取图片：%1</source>
        <translation>No se puede leer la imagen: %1</translation>
    </message>
    <message>
        <source>截图历史</source>
        <translation>Historial de capturas</translation>
    </message>
    <message>
        <source>图像文件已不存在，已从历史中移除这条记录</source>
        <translation>El archivo de imagen ya no existe; la entrada se quitó del historial</translation>
    </message>
    <message>
        <source>该历史记录的图像文件缺失</source>
        <translation>Falta el archivo de imagen de esta entrada</translation>
    </message>
    <message>
        <source>与「%1」冲突</source>
        <translation>Entra en conflicto con «%1»</translation>
    </message>
    <message>
        <source>Dravik 快捷键注册失败</source>
        <translation>Dravik no pudo registrar los atajos</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>剪贴板里没有可贴的内容</source>
        <translation>No hay nada que fijar en el portapapeles</translation>
    </message>
    <message>
        <source>录屏失败</source>
        <translation>Error en la grabación de pantalla</translation>
    </message>
    <message>
        <source>摄像头不可用</source>
        <translation>Cámara no disponible</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>Guardar captura</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg)</source>
        <translation>Imágenes (*.png *.jpg)</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>“%1”已存在，要替换它吗？</source>
        <translation>«%1» ya existe. ¿Quieres reemplazarlo?</translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>放弃</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>No se pudo guardar</translation>
    </message>
    <message>
        <source>换个位置保存这张截图？</source>
        <translation>¿Guardar esta captura en otro lugar?</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>Guardada</translation>
    </message>
    <message>
        <source>录制指南</source>
        <translation>Grabar guía</translation>
    </message>
    <message>
        <source>请先结束当前的截图或录屏。</source>
        <translation>Termina primero la captura o grabación actual.</translation>
    </message>
    <message>
        <source>操作指南已保存，可在托盘「最近的指南」里打开。</source>
        <translation>Guía guardada. Ábrela desde «Guías recientes» en el menú de la bandeja.</translation>
    </message>
    <message>
        <source>操作指南</source>
        <translation>Guía paso a paso</translation>
    </message>
    <message>
        <source>无法打开操作指南：%1</source>
        <translation>No se puede abrir la guía: %1</translation>
    </message>
    <message>
        <source>整个屏幕</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>选择区域…</source>
        <translation>Seleccionar área…</translation>
    </message>
    <message>
        <source>只记录某个应用：</source>
        <translation>Grabar solo una aplicación:</translation>
    </message>
    <message>
        <source>还没有操作指南</source>
        <translation>Aún no hay guías</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>长截图</source>
        <translation>Captura con desplazamiento</translation>
    </message>
    <message>
        <source>文字识别</source>
        <translation>Reconocimiento de texto</translation>
    </message>
    <message>
        <source>停止录屏</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>录屏</source>
        <translation>Grabación de pantalla</translation>
    </message>
    <message>
        <source>指南录制范围</source>
        <translation>Área de la guía</translation>
    </message>
    <message>
        <source>贴图剪贴板</source>
        <translation>Fijar portapapeles</translation>
    </message>
    <message>
        <source>关闭所有贴图</source>
        <translation>Cerrar todas las imágenes fijadas</translation>
    </message>
    <message>
        <source>取消贴图点击穿透</source>
        <translation>Dejar de pasar clics a través</translation>
    </message>
    <message>
        <source>截图历史…</source>
        <translation>Historial de capturas…</translation>
    </message>
    <message>
        <source>图片编辑…</source>
        <translation>Editor de imágenes…</translation>
    </message>
    <message>
        <source>打开录像…</source>
        <translation>Abrir grabación…</translation>
    </message>
    <message>
        <source>最近的指南</source>
        <translation>Guías recientes</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>使用指南…</source>
        <translation>Guía del usuario…</translation>
    </message>
    <message>
        <source>发送反馈…</source>
        <translation>Enviar comentarios…</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>退出 Dravik</source>
        <translation>Salir de Dravik</translation>
    </message>
    <message>
        <source>图片编辑</source>
        <translation>Editor de imágenes</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n 个文件上传完成</source>
        <translation>
            <numerusform>%n archivo subido</numerusform>
            <numerusform>%n archivos subidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 条链接已复制</source>
        <translation>
            <numerusform>%n enlace copiado</numerusform>
            <numerusform>%n enlaces copiados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1（%n 步）</source>
        <translation>
            <numerusform>%1 (%n paso)</numerusform>
            <numerusform>%1 (%n pasos)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>停止录制指南（%n 步）</source>
        <translation>
            <numerusform>Detener guía (%n paso)</numerusform>
            <numerusform>Detener guía (%n pasos)</numerusform>
        </translation>
    </message>
    <message>
        <source>打开系统设置</source>
        <translation>Abrir la configuración del sistema</translation>
    </message>
    <message>
        <source>稍后</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>需要屏幕录制权限</source>
        <translation>Se necesita permiso de grabación de pantalla</translation>
    </message>
    <message>
        <source>Dravik 需要「屏幕录制」权限才能截图。</source>
        <translation>Dravik necesita permiso para grabar la pantalla y hacer capturas.</translation>
    </message>
    <message>
        <source>请在桌面的 设置 → 隐私 → 屏幕共享 中允许 Dravik 录制屏幕，然后重新触发截图（部分桌面需要重新登录）。</source>
        <translation>Permite que Dravik grabe la pantalla en Configuración → Privacidad → Compartir pantalla de tu escritorio y vuelve a capturar (algunos escritorios piden iniciar sesión de nuevo).</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>No se pudo eliminar</translation>
    </message>
    <message>
        <source>已从云端删除</source>
        <translation>Eliminado de la nube</translation>
    </message>
    <message>
        <source>链接已失效，本机历史记录仍保留</source>
        <translation>Enlace desactivado; la entrada de este equipo se conserva</translation>
    </message>
    <message>
        <source>重命名失败</source>
        <translation>No se pudo cambiar el nombre</translation>
    </message>
    <message>
        <source>已重命名</source>
        <translation>Nombre cambiado</translation>
    </message>
    <message>
        <source>「%1」未通过自动安全检查，链接已失效。</source>
        <translation>«%1» no superó la comprobación de seguridad automática; su enlace se desactivó.</translation>
    </message>
    <message>
        <source>%1 个文件未通过自动安全检查，链接已失效。</source>
        <translation>%1 archivos no superaron la comprobación de seguridad automática; sus enlaces se desactivaron.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>分享链接已被下架</source>
        <translation>Enlace retirado</translation>
    </message>
    <message>
        <source>导出完成</source>
        <translation>Exportación completada</translation>
    </message>
    <message>
        <source>无法打开录像</source>
        <translation>No se puede abrir la grabación</translation>
    </message>
    <message>
        <source>打开录像</source>
        <translation>Abrir grabación</translation>
    </message>
    <message>
        <source>Dravik 录制 / 视频 (*.dravik *.mp4 *.mov)</source>
        <translation>Grabaciones de Dravik / vídeos (*.dravik *.mp4 *.mov)</translation>
    </message>
    <message>
        <source>分享失败</source>
        <translation>Error al compartir</translation>
    </message>
    <message numerus="yes">
        <source>上次录屏意外中断，已恢复 %n 段录像（最后约一秒可能缺失），可在截图历史中打开；文件在 %1</source>
        <translation>
            <numerusform>La última grabación se interrumpió; se recuperó %n grabación (puede faltar el último segundo). Ábrela desde el historial; el archivo está en %1</numerusform>
            <numerusform>La última grabación se interrumpió; se recuperaron %n grabaciones (puede faltar el último segundo). Ábrelas desde el historial; los archivos están en %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>上次录屏意外中断，已恢复 %n 段录像（最后约一秒可能缺失），文件在 %1</source>
        <translation>
            <numerusform>La última grabación se interrumpió; se recuperó %n grabación (puede faltar el último segundo). El archivo está en %1</numerusform>
            <numerusform>La última grabación se interrumpió; se recuperaron %n grabaciones (puede faltar el último segundo). Los archivos están en %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 段中断的录屏没有可用的画面，已删除。</source>
        <translation>
            <numerusform>%n grabación interrumpida no tenía vídeo utilizable y se eliminó.</numerusform>
            <numerusform>%n grabaciones interrumpidas no tenían vídeo utilizable y se eliminaron.</numerusform>
        </translation>
    </message>
    <message>
        <source>上次导出没有完成，未保存：%1。未完成的临时文件已删除，请重新导出。</source>
        <translation>La última exportación no terminó y no se guardó: %1. Se eliminaron sus archivos temporales incompletos; vuelve a exportar.</translation>
    </message>
    <message>
        <source>已恢复上次中断的工作</source>
        <translation>Trabajo interrumpido recuperado</translation>
    </message>
    <message>
        <source>%1 不可用</source>
        <translation>%1 no funciona</translation>
    </message>
    <message>
        <source>%1
在「设置 › 快捷键」中换一个组合；被其他程序占用的组合在那个程序放开后自动恢复。</source>
        <translation>%1
Elige otra combinación en Ajustes › Atajos. Una combinación que usa otro programa vuelve a funcionar sola en cuanto ese programa la libera.</translation>
    </message>
    <message>
        <source>录制的部分内容无法读取</source>
        <translation>No se pudo leer parte de la grabación</translation>
    </message>
    <message>
        <source>正在生成 PDF…</source>
        <translation>Creando el PDF…</translation>
    </message>
    <message>
        <source>未能写入剪贴板，请点“复制链接”重试</source>
        <translation>No copiado: pulsa «Copiar enlace» de nuevo</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>No copiado</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>No se pudo escribir en el portapapeles. Inténtalo de nuevo</translation>
    </message>
    <message>
        <source>上次把录屏转成 GIF 时程序意外退出，GIF 没有保存下来。录像本身是完整的，已放进截图历史：在那里打开它，用「导出为 GIF 动图…」重新生成。文件在 %1</source>
        <translation>Dravik se cerró inesperadamente mientras convertía la última grabación de pantalla en GIF, así que el GIF no se guardó. La grabación en sí está completa y se encuentra en el historial de capturas: ábrala allí y elija «Exportar como GIF…» para volver a crear el GIF. El archivo es %1</translation>
    </message>
    <message>
        <source>上次把录屏转成 GIF 时程序意外退出，GIF 没有保存下来。录像本身是完整的，文件在 %1：用托盘菜单的「打开录像…」打开它，再用「导出为 GIF 动图…」重新生成。</source>
        <translation>Dravik se cerró inesperadamente mientras convertía la última grabación de pantalla en GIF, así que el GIF no se guardó. La grabación en sí está completa; el archivo es %1. Ábrala con «Abrir grabación…» en el menú de la bandeja del sistema y elija «Exportar como GIF…» para volver a crear el GIF.</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>No se puede abrir el archivo</translation>
    </message>
    <message>
        <source>这是一个文件夹。Dravik 只能打开图片和录像（.dravik、.mp4、.mov）。</source>
        <translation>Es una carpeta. Dravik solo puede abrir imágenes y grabaciones (.dravik, .mp4, .mov).</translation>
    </message>
    <message>
        <source>这不是普通文件。Dravik 只能打开图片和录像（.dravik、.mp4、.mov）。</source>
        <translation>No es un archivo normal. Dravik solo puede abrir imágenes y grabaciones (.dravik, .mp4, .mov).</translation>
    </message>
    <message>
        <source>已保存到 %1</source>
        <translation>Guardado en %1</translation>
    </message>
</context>
<context>
    <name>dravik::ImageLoad</name>
    <message>
        <source>图片太大，无法打开（%1 × %2）</source>
        <translation>Esta imagen es demasiado grande para abrirla (%1 × %2)</translation>
    </message>
    <message>
        <source>无法读取此文件：文件不存在或无权访问</source>
        <translation>No se puede leer este archivo: no existe o no tienes acceso</translation>
    </message>
    <message>
        <source>无法读取此文件：不是图片</source>
        <translation>No se puede leer este archivo: no es una imagen</translation>
    </message>
    <message>
        <source>无法读取此图片：文件已损坏或不完整</source>
        <translation>No se puede leer esta imagen: el archivo está dañado o incompleto</translation>
    </message>
    <message>
        <source>无法打开图片</source>
        <translation>No se puede abrir la imagen</translation>
    </message>
    <message>
        <source>剪贴板里没有图片</source>
        <translation>No hay ninguna imagen en el portapapeles</translation>
    </message>
</context>
<context>
    <name>dravik::RecordController</name>
    <message>
        <source>摄像头无法录制：%1</source>
        <translation>La cámara no puede grabar: %1</translation>
    </message>
    <message>
        <source>未授予输入监控权限：本次录制不会记录鼠标 / 按键。请允许 Dravik 读取键盘和鼠标事件后重新录制。</source>
        <translation>La supervisión de entrada no está permitida, así que esta grabación no mostrará el ratón ni las teclas. Permite que Dravik lea los eventos del teclado y del ratón y vuelve a grabar.</translation>
    </message>
    <message>
        <source>录制失败</source>
        <translation>Error en la grabación</translation>
    </message>
    <message>
        <source>没有找到可用的麦克风：请接入麦克风，并在声音设置里选择它作为输入设备</source>
        <translation>No se encontró ningún micrófono utilizable. Conecta uno y elígelo como entrada en la configuración de sonido.</translation>
    </message>
    <message>
        <source>保存 GIF</source>
        <translation>Guardar GIF</translation>
    </message>
    <message>
        <source>保存录像</source>
        <translation>Guardar grabación</translation>
    </message>
    <message>
        <source>GIF 动图 (*.gif)</source>
        <translation>Animación GIF (*.gif)</translation>
    </message>
    <message>
        <source>MP4 视频 (*.mp4)</source>
        <translation>Vídeo MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>无法写入：%1</source>
        <translation>No se puede escribir: %1</translation>
    </message>
    <message>
        <source>正在合成 GIF…</source>
        <translation>Creando el GIF…</translation>
    </message>
    <message>
        <source>GIF 合成失败：%1</source>
        <translation>No se pudo crear el GIF: %1</translation>
    </message>
    <message>
        <source>这次录制没有麦克风声音：没有找到可用的麦克风。请接入麦克风，并在声音设置里把它选为输入设备。</source>
        <translation>Esta grabación no tiene sonido del micrófono: no se encontró ningún micrófono disponible. Conecta uno y elígelo como dispositivo de entrada en la configuración de sonido.</translation>
    </message>
    <message>
        <source>摄像头不可用</source>
        <translation>Cámara no disponible</translation>
    </message>
    <message>
        <source>录制声音</source>
        <translation>Audio de la grabación</translation>
    </message>
    <message>
        <source>录屏权限</source>
        <translation>Permiso de grabación de pantalla</translation>
    </message>
</context>
<context>
    <name>dravik::StepRecordController</name>
    <message>
        <source>录制指南需要「输入监控」权限来记录点击：请在 系统设置 → 隐私与安全性 → 输入监控 里勾选 Dravik，然后重试。</source>
        <translation>Las guías paso a paso necesitan permiso para supervisar la entrada y grabar los clics. Concédeselo a Dravik e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>无法创建操作指南目录</source>
        <translation>No se puede crear la carpeta de la guía</translation>
    </message>
    <message>
        <source>整个屏幕</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>选区 %1×%2</source>
        <translation>Selección %1×%2</translation>
    </message>
    <message>
        <source>无法开始取帧（需要「屏幕录制」权限）</source>
        <translation>No se pueden tomar fotogramas (hace falta el permiso de grabación de pantalla)</translation>
    </message>
    <message>
        <source>无法监听鼠标点击</source>
        <translation>No se pueden detectar los clics del ratón</translation>
    </message>
    <message>
        <source>无法保存第 %1 步的截图：%2</source>
        <translation>No se puede guardar la captura del paso %1: %2</translation>
    </message>
    <message>
        <source>无法保存操作指南，已录制的截图保留在：%1</source>
        <translation>No se puede guardar la guía; las capturas grabadas siguen en %1</translation>
    </message>
</context>
<context>
    <name>dravik::WatermarkShape</name>
    <message>
        <source>上午</source>
        <translation>a. m.</translation>
    </message>
    <message>
        <source>下午</source>
        <translation>p. m.</translation>
    </message>
    <message>
        <source>平铺</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <source>右下角</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>左下角</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>右上角</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>左上角</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>顶部居中</source>
        <translation>Arriba en el centro</translation>
    </message>
    <message>
        <source>底部居中</source>
        <translation>Abajo en el centro</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>年月日</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>时分秒</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>时</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>12时</source>
        <translation>Hora (12 h)</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Segundo</translation>
    </message>
    <message>
        <source>上午/下午</source>
        <translation>a. m./p. m.</translation>
    </message>
</context>
<context>
    <name>dravik::platform::LinuxGlobalHotkey</name>
    <message>
        <source>按键组合无效</source>
        <translation>Combinación de teclas no válida</translation>
    </message>
    <message>
        <source>不支持的按键</source>
        <translation>Tecla no admitida</translation>
    </message>
    <message>
        <source>无法安装键盘钩子（错误码 %1）</source>
        <translation>No se pudo instalar el gancho de teclado (error %1)</translation>
    </message>
    <message>
        <source>该组合键已被其他程序占用</source>
        <translation>Otro programa ya usa esta combinación</translation>
    </message>
</context>
<context>
    <name>dravik::platform::LinuxInputMonitor</name>
    <message>
        <source>无法安装键鼠监听</source>
        <translation>No se puede supervisar el teclado y el ratón</translation>
    </message>
</context>
<context>
    <name>dravik::platform::LinuxScreenCapturer</name>
    <message>
        <source>抓取屏幕失败：%1</source>
        <translation>No se pudo capturar la pantalla: %1</translation>
    </message>
</context>
<context>
    <name>dravik::platform::LinuxUpdater</name>
    <message>
        <source>检查更新失败：%1</source>
        <translation>No se pudieron buscar actualizaciones: %1</translation>
    </message>
    <message>
        <source>当前已是最新版本。</source>
        <translation>Tienes la versión más reciente.</translation>
    </message>
    <message>
        <source>下载地址必须使用 HTTPS</source>
        <translation>La dirección de descarga debe usar HTTPS</translation>
    </message>
    <message>
        <source>更新没有有效的签名</source>
        <translation>La actualización no tiene una firma válida</translation>
    </message>
    <message>
        <source>下载更新失败：%1</source>
        <translation>No se pudo descargar la actualización: %1</translation>
    </message>
    <message>
        <source>下载的更新未通过签名校验，已丢弃。</source>
        <translation>La actualización descargada no superó la comprobación de firma y se descartó.</translation>
    </message>
    <message>
        <source>无法写入 %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
    <message>
        <source>新版本 %1 已下载并通过签名校验，保存在：
%2
请退出 Dravik 后用系统的软件包工具安装。</source>
        <translation>Se descargó la versión %1 y se comprobó su firma. Está en:
%2
Sal de Dravik e instálala con el gestor de paquetes de tu sistema.</translation>
    </message>
    <message>
        <source>Dravik 更新</source>
        <translation>Actualización de Dravik</translation>
    </message>
</context>
<context>
    <name>dravik::record::Package</name>
    <message>
        <source>无法把录制解压到临时文件夹 %1：磁盘可能已满，或者没有写入权限。请腾出磁盘空间后再试。</source>
        <translation>No se puede descomprimir la grabación en la carpeta temporal %1: puede que el disco esté lleno o que no haya permiso de escritura. Libera espacio en el disco y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>「%1」不是完整的 Dravik 录制：文件可能已损坏，或者复制、下载没有完成。如果还有原文件，请重新复制一份再打开。</source>
        <translation>«%1» no es una grabación de Dravik completa: puede que el archivo esté dañado o que una copia o descarga no terminara. Si aún tienes el original, vuelve a copiarlo y abre la nueva copia.</translation>
    </message>
    <message>
        <source>找不到文件「%1」：它可能已被移动或删除。</source>
        <translation>No se encuentra el archivo «%1»: puede que se haya movido o eliminado.</translation>
    </message>
    <message>
        <source>没有读取文件「%1」的权限。</source>
        <translation>No tienes permiso para leer el archivo «%1».</translation>
    </message>
    <message>
        <source>「%1」里没有视频，无法打开：它可能不是 Dravik 保存的录制，或者已损坏。</source>
        <translation>«%1» no contiene vídeo y no se puede abrir: puede que no sea una grabación guardada por Dravik o que esté dañado.</translation>
    </message>
    <message>
        <source>保存已取消。</source>
        <translation>Se canceló el guardado.</translation>
    </message>
    <message>
        <source>不能把工程保存在录制本身的视频文件上：请换一个文件名。</source>
        <translation>No se puede guardar el proyecto sobre el propio archivo de vídeo de la grabación: elija otro nombre de archivo.</translation>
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
        <translation>Más colores</translation>
    </message>
    <message>
        <source>当前颜色</source>
        <translation>Color actual</translation>
    </message>
    <message>
        <source>粗细</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>水印文字，点右侧时钟插入时间</source>
        <translation>Texto de la marca de agua; haz clic en el reloj para insertar la hora</translation>
    </message>
    <message>
        <source>插入时间</source>
        <translation>Insertar hora</translation>
    </message>
    <message>
        <source>水印排布方式</source>
        <translation>Disposición de la marca de agua</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>字号</source>
        <translation>Tamaño de letra</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>楔形</source>
        <translation>Cuña</translation>
    </message>
    <message>
        <source>空心</source>
        <translation>Hueca</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>双向</source>
        <translation>Doble</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>智能整行：划过文字自动标记整行（需要文字识别）</source>
        <translation>Línea inteligente: al pasar sobre el texto se marca la línea entera (requiere reconocimiento de texto)</translation>
    </message>
    <message>
        <source>智能整行</source>
        <translation>Línea inteligente</translation>
    </message>
    <message>
        <source>点击或拖动，擦除碰到的标注</source>
        <translation>Haz clic o arrastra para borrar las anotaciones que toques</translation>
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
        <translation>Número: los siguientes se ajustan solos (sin selección, es el próximo número que se coloca)</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <source>模糊</source>
        <translation>Desenfoque</translation>
    </message>
    <message>
        <source>模糊强度</source>
        <translation>Intensidad del desenfoque</translation>
    </message>
    <message>
        <source>马赛克块大小</source>
        <translation>Tamaño del bloque</translation>
    </message>
    <message>
        <source>只删主体，保留框内的背景</source>
        <translation>Quitar solo el objeto y conservar el fondo del recuadro</translation>
    </message>
    <message>
        <source>整个框都补掉</source>
        <translation>Rellenar todo el recuadro</translation>
    </message>
    <message>
        <source>淡</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>深</source>
        <translation>Intenso</translation>
    </message>
    <message>
        <source>在画面上滚轮调整放大倍数</source>
        <translation>Desplaza la rueda sobre la imagen para cambiar el zoom</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Redondeo</translation>
    </message>
</context>
<context>
    <name>dravik::ui::BackgroundPanel</name>
    <message>
        <source>背景</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>不使用背景</source>
        <translation>Sin fondo</translation>
    </message>
    <message>
        <source>纯色</source>
        <translation>Sólido</translation>
    </message>
    <message>
        <source>渐变</source>
        <translation>Degradado</translation>
    </message>
    <message>
        <source>生成的渐变背景</source>
        <translation>Fondo degradado generado</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>使用照片作背景</source>
        <translation>Usar una foto como fondo</translation>
    </message>
    <message>
        <source>模糊</source>
        <translation>Desenfoque</translation>
    </message>
    <message>
        <source>模糊当前图片作背景</source>
        <translation>Usar una copia desenfocada de esta imagen como fondo</translation>
    </message>
    <message>
        <source>未使用背景。下方的内边距 / 圆角 / 阴影仍可调整。</source>
        <translation>Sin fondo. El relleno, las esquinas y la sombra se pueden ajustar abajo.</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>照片</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>已选择照片 · 点击更换</source>
        <translation>Foto elegida · haz clic para cambiarla</translation>
    </message>
    <message>
        <source>上传照片</source>
        <translation>Subir foto</translation>
    </message>
    <message>
        <source>模糊程度</source>
        <translation>Desenfoque</translation>
    </message>
    <message>
        <source>轻度</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>深度</source>
        <translation>Intenso</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>选择模糊背景图片</source>
        <translation>Elige la imagen que desenfocar para el fondo</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>比例</source>
        <translation>Proporción</translation>
    </message>
    <message>
        <source>边距</source>
        <translation>Margen</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Redondeo</translation>
    </message>
    <message>
        <source>阴影</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>内边距</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>An</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Al</translation>
    </message>
    <message>
        <source>随机配色</source>
        <translation>Colores aleatorios</translation>
    </message>
    <message>
        <source>重置全部</source>
        <translation>Restablecer todo</translation>
    </message>
    <message>
        <source>选择背景照片</source>
        <translation>Elegir foto de fondo</translation>
    </message>
    <message>
        <source>图片主色</source>
        <translation>Colores de la imagen</translation>
    </message>
    <message>
        <source>配色</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>种子  %1</source>
        <translation>Semilla  %1</translation>
    </message>
    <message>
        <source>随机</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>无背景</source>
        <translation>Sin fondo</translation>
    </message>
    <message>
        <source>自己</source>
        <translation>La propia imagen</translation>
    </message>
    <message>
        <source>用这张图自己（模糊后）当背景</source>
        <translation>Usar esta imagen desenfocada como fondo</translation>
    </message>
    <message>
        <source>系统壁纸</source>
        <translation>Fondo de escritorio</translation>
    </message>
    <message>
        <source>把当前桌面壁纸作为背景</source>
        <translation>Usar el fondo de escritorio actual</translation>
    </message>
    <message>
        <source>我的照片</source>
        <translation>Mi foto</translation>
    </message>
    <message>
        <source>点击更换照片</source>
        <translation>Haz clic para cambiar la foto</translation>
    </message>
    <message>
        <source>选择一张自己的照片作为背景</source>
        <translation>Elige una foto tuya como fondo</translation>
    </message>
    <message>
        <source>画面</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>更多设置</source>
        <translation>Más ajustes</translation>
    </message>
</context>
<context>
    <name>dravik::ui::BusyCard</name>
    <message>
        <source>已复制</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>复制链接</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>设置密码</source>
        <translation>Poner contraseña</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>No copiado</translation>
    </message>
</context>
<context>
    <name>dravik::ui::CaptureOverlay</name>
    <message>
        <source>%1 收在这里，点箭头展开，还可自行配置</source>
        <translation>%1 están guardados aquí. Haz clic en la flecha para verlos o personaliza la barra de herramientas.</translation>
    </message>
    <message>
        <source>长截图没有拼出内容，再次操作将输出当前选区</source>
        <translation>La captura con desplazamiento no unió nada; si repites, se usará la selección actual</translation>
    </message>
    <message>
        <source>请先框选要拼接的区域</source>
        <translation>Selecciona primero el área que unir</translation>
    </message>
    <message>
        <source>选区太小，长截图需要一块足够大的区域</source>
        <translation>La selección es demasiado pequeña para una captura con desplazamiento</translation>
    </message>
    <message>
        <source>没有拼出内容：滚动页面后再试</source>
        <translation>Aún no se ha unido nada: desplaza la página e inténtalo de nuevo</translation>
    </message>
    <message>
        <source>Shift 切换 · C 复制</source>
        <translation>Shift formato · C copiar</translation>
    </message>
    <message>
        <source>滚轮</source>
        <translation>Rueda</translation>
    </message>
    <message>
        <source>调整粗细</source>
        <translation>Cambiar grosor</translation>
    </message>
    <message>
        <source>Shift + 拖拽</source>
        <translation>Shift + arrastrar</translation>
    </message>
    <message>
        <source>保持正方形</source>
        <translation>Mantener cuadrado</translation>
    </message>
    <message>
        <source>保持正圆</source>
        <translation>Mantener círculo</translation>
    </message>
    <message>
        <source>起点到光标画直线</source>
        <translation>Línea recta del inicio al puntero</translation>
    </message>
    <message>
        <source>拖拽</source>
        <translation>Arrastrar</translation>
    </message>
    <message>
        <source>框选范围，整块高亮</source>
        <translation>Enmarca un área para resaltarla</translation>
    </message>
    <message>
        <source>点击 / 拖动</source>
        <translation>Clic / arrastrar</translation>
    </message>
    <message>
        <source>擦除碰到的标注</source>
        <translation>Borra las anotaciones que toques</translation>
    </message>
    <message>
        <source>点击</source>
        <translation>Clic</translation>
    </message>
    <message>
        <source>添加序号</source>
        <translation>Añadir número</translation>
    </message>
    <message>
        <source>给选中的序号输入文字</source>
        <translation>Escribir texto para el número seleccionado</translation>
    </message>
    <message>
        <source>调整字号</source>
        <translation>Cambiar tamaño de letra</translation>
    </message>
    <message>
        <source>框选要打码的区域</source>
        <translation>Enmarca el área que ocultar</translation>
    </message>
    <message>
        <source>调整马赛克 / 模糊强度</source>
        <translation>Cambiar la intensidad del mosaico / desenfoque</translation>
    </message>
    <message>
        <source>框选</source>
        <translation>Enmarcar</translation>
    </message>
    <message>
        <source>用周围背景覆盖遮住内容</source>
        <translation>Cubrir el contenido con el fondo que lo rodea</translation>
    </message>
    <message>
        <source>框选高亮区域，周围压暗</source>
        <translation>Enmarca el área que destacar; el resto se oscurece</translation>
    </message>
    <message>
        <source>正方形 / 正圆</source>
        <translation>Cuadrado / círculo</translation>
    </message>
    <message>
        <source>输入文字</source>
        <translation>Escribir texto</translation>
    </message>
    <message>
        <source>在属性栏输入后立即出现水印</source>
        <translation>Escribe en la barra de propiedades y la marca de agua aparece al momento</translation>
    </message>
    <message>
        <source>点击时间块</source>
        <translation>Clic en un bloque de hora</translation>
    </message>
    <message>
        <source>插入当前时间（退格整块删除）</source>
        <translation>Insertar la hora actual (Backspace borra el bloque entero)</translation>
    </message>
    <message>
        <source>调整透明度</source>
        <translation>Cambiar opacidad</translation>
    </message>
    <message>
        <source>Shift + 滚轮</source>
        <translation>Shift + rueda</translation>
    </message>
    <message>
        <source>调整大小</source>
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <source>框选要放大的区域</source>
        <translation>Enmarca el área que ampliar</translation>
    </message>
    <message>
        <source>调整放大倍数</source>
        <translation>Cambiar zoom</translation>
    </message>
    <message>
        <source>添加文字</source>
        <translation>Añadir texto</translation>
    </message>
    <message>
        <source>快速录制</source>
        <translation>Grabación rápida</translation>
    </message>
    <message>
        <source>光标 / 点击 / 按键录进画面，录完弹出保存框</source>
        <translation>Graba puntero, clics y teclas en el vídeo y luego pregunta dónde guardar</translation>
    </message>
    <message>
        <source>录制 GIF</source>
        <translation>Grabar GIF</translation>
    </message>
    <message>
        <source>同上，录完自动转成动图</source>
        <translation>Igual, y luego lo convierte en GIF</translation>
    </message>
    <message>
        <source>录制并编辑</source>
        <translation>Grabar y editar</translation>
    </message>
    <message>
        <source>光标 / 按键不烧录进画面，录完进编辑页加特效</source>
        <translation>Puntero y teclas por separado; al terminar se abre el editor para añadir efectos</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>调整录制范围</source>
        <translation>Ajustar el área de grabación</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>取消录屏</source>
        <translation>Cancelar grabación</translation>
    </message>
    <message>
        <source>拖拽文字</source>
        <translation>Arrastrar sobre el texto</translation>
    </message>
    <message>
        <source>像文本一样选中（可跨行）</source>
        <translation>Seleccionar como texto (también entre líneas)</translation>
    </message>
    <message>
        <source>点击文字</source>
        <translation>Clic en el texto</translation>
    </message>
    <message>
        <source>选中整行（Ctrl / Shift 多选）</source>
        <translation>Seleccionar la línea (Ctrl / Shift para varias)</translation>
    </message>
    <message>
        <source>复制所选文字（没选 = 全部）</source>
        <translation>Copiar el texto seleccionado (todo si no hay selección)</translation>
    </message>
    <message>
        <source>关闭文字识别</source>
        <translation>Cerrar reconocimiento de texto</translation>
    </message>
    <message>
        <source>取消截图</source>
        <translation>Cancelar captura</translation>
    </message>
    <message>
        <source>快速复制</source>
        <translation>Copia rápida</translation>
    </message>
    <message>
        <source>框选全屏</source>
        <translation>Seleccionar pantalla completa</translation>
    </message>
    <message>
        <source>复制选区</source>
        <translation>Copiar selección</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>Guardar captura</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>上一个历史截图</source>
        <translation>Captura anterior del historial</translation>
    </message>
    <message>
        <source>下一个历史截图</source>
        <translation>Captura siguiente del historial</translation>
    </message>
    <message>
        <source>请先拖拽选定识别区域</source>
        <translation>Arrastra primero para elegir el área que reconocer</translation>
    </message>
    <message>
        <source>正在识别...</source>
        <translation>Reconociendo…</translation>
    </message>
    <message>
        <source>文字识别失败，请重试</source>
        <translation>Error en el reconocimiento de texto. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>未识别到文字，请重试</source>
        <translation>No se encontró texto. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>已复制全部文字</source>
        <translation>Todo el texto copiado</translation>
    </message>
    <message>
        <source>已复制所选文字</source>
        <translation>Texto seleccionado copiado</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>No se pudo escribir en el portapapeles. Inténtalo de nuevo</translation>
    </message>
    <message>
        <source>现在滚动页面，滚完按 Enter</source>
        <translation>Desplaza la página ahora y luego pulsa Enter</translation>
    </message>
    <message>
        <source>有些行没能拼上：往回滚动，再慢一些</source>
        <translation>Se pierden filas: vuelve atrás, más despacio</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ColorBoard</name>
    <message>
        <source>十六进制颜色值（例如 F93442）</source>
        <translation>Valor hexadecimal (por ejemplo F93442)</translation>
    </message>
    <message>
        <source>色板</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>恢复成默认的 10 个预设色（自己加的、删掉的、排过序的都还原）</source>
        <translation>Restaurar los 10 colores predeterminados (deshace adiciones, eliminaciones y cambios de orden)</translation>
    </message>
    <message>
        <source>色板是空的：点 ＋ 加入当前颜色，或点「重置」恢复默认。按住色块拖动可以调整顺序</source>
        <translation>La paleta está vacía. Haz clic en ＋ para añadir el color actual o en «Restablecer». Arrastra un color para reordenarlo.</translation>
    </message>
</context>
<context>
    <name>dravik::ui::EditCanvas</name>
    <message>
        <source>裁切区域无效</source>
        <translation>Área de recorte no válida</translation>
    </message>
    <message>
        <source>裁剪完成</source>
        <translation>Recortada</translation>
    </message>
</context>
<context>
    <name>dravik::ui::EditHomeWindow</name>
    <message>
        <source>点击选择图片，或把图片拖到这里</source>
        <translation>Haz clic para elegir una imagen o suéltala aquí</translation>
    </message>
    <message>
        <source>支持 PNG / JPG / WebP / BMP / GIF</source>
        <translation>PNG, JPG, WebP, BMP y GIF</translation>
    </message>
    <message>
        <source>图片编辑</source>
        <translation>Editor de imágenes</translation>
    </message>
    <message>
        <source>选一张图片开始：加背景、裁剪、拼接、标注，一次完成。</source>
        <translation>Elige una imagen para empezar: fondo, recorte, unión y anotaciones en un solo lugar.</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Elegir imagen</translation>
    </message>
    <message>
        <source>从剪贴板打开</source>
        <translation>Abrir desde el portapapeles</translation>
    </message>
    <message>
        <source>最近的截图</source>
        <translation>Capturas recientes</translation>
    </message>
    <message>
        <source>查看全部</source>
        <translation>Ver todo</translation>
    </message>
    <message>
        <source>还没有截图历史。截一张图，它就会出现在这里。</source>
        <translation>Aún no hay capturas. Haz una y aparecerá aquí.</translation>
    </message>
    <message>
        <source>查看全部（%1）</source>
        <translation>Ver todo (%1)</translation>
    </message>
    <message>
        <source>%1（图像缺失）</source>
        <translation>%1 (falta la imagen)</translation>
    </message>
    <message>
        <source>删除这条历史</source>
        <translation>Eliminar esta entrada</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>这张截图和它的文件会被删除，无法恢复。</source>
        <translation>Se eliminarán esta captura y su archivo. No se puede deshacer.</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>No se pudo eliminar</translation>
    </message>
    <message>
        <source>这条历史没有删除，它可能已不存在，或文件无法写入。</source>
        <translation>La entrada no se eliminó. Puede que ya no exista o que su archivo no se pueda modificar.</translation>
    </message>
    <message>
        <source>选择要编辑的图片</source>
        <translation>Elige una imagen para editar</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</translation>
    </message>
</context>
<context>
    <name>dravik::ui::EditNoticeBar</name>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>dravik::ui::EditWindow</name>
    <message>
        <source>图片编辑</source>
        <translation>Editor de imágenes</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>适应窗口</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message>
        <source>展开侧边栏</source>
        <translation>Mostrar barra lateral</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>收起侧边栏</source>
        <translation>Ocultar barra lateral</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>拼接</source>
        <translation>Unir</translation>
    </message>
    <message>
        <source>标注</source>
        <translation>Anotar</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>选择一个工具后，在这里调整它的样式。</source>
        <translation>Elige una herramienta para ajustar aquí su estilo.</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>比例</source>
        <translation>Proporción</translation>
    </message>
    <message>
        <source>自由</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>原始</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>旋转与翻转</source>
        <translation>Girar y voltear</translation>
    </message>
    <message>
        <source>向左旋转 90°</source>
        <translation>Girar 90° a la izquierda</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>旋转图片</source>
        <translation>Girar imagen</translation>
    </message>
    <message>
        <source>旋转需要先将背景和标注合成到图片上，合成后背景和标注将无法编辑。是否继续？</source>
        <translation>Al girar, el fondo y las anotaciones se fusionan con la imagen y ya no se podrán editar. ¿Continuar?</translation>
    </message>
    <message>
        <source>镜像翻转</source>
        <translation>Voltear imagen</translation>
    </message>
    <message>
        <source>翻转需要先将背景和标注合成到图片上，合成后背景和标注将无法编辑。是否继续？</source>
        <translation>Al voltear, el fondo y las anotaciones se fusionan con la imagen y ya no se podrán editar. ¿Continuar?</translation>
    </message>
    <message>
        <source>合并</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>留在拼接</source>
        <translation>Seguir uniendo</translation>
    </message>
    <message>
        <source>先合并成一张图片</source>
        <translation>Combinar primero en una imagen</translation>
    </message>
    <message>
        <source>裁剪和旋转要先把拼接的图片合并成一张图片，图片之间的空隙会变成透明。合并后就不能再单独调整每张图的位置和大小了。</source>
        <translation>Antes de recortar o girar, las imágenes unidas se combinan en una; los huecos se vuelven transparentes. Después ya no podrás mover ni redimensionar cada imagen por separado.</translation>
    </message>
    <message>
        <source>选择截图</source>
        <translation>Elegir captura</translation>
    </message>
    <message>
        <source>导入图片</source>
        <translation>Importar imagen</translation>
    </message>
    <message>
        <source>自动吸附</source>
        <translation>Ajuste automático</translation>
    </message>
    <message>
        <source>拼合</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>拖入图片或点上面的按钮添加；拖动图片移动位置，拖四角缩放，点右上角 × 删除。</source>
        <translation>Suelta imágenes aquí o usa los botones de arriba. Arrastra una imagen para moverla, sus esquinas para redimensionarla y × para quitarla.</translation>
    </message>
    <message>
        <source>图片可以随时回到这里继续调整位置和大小，标注不会跟着动。裁剪和旋转前要先点「拼合」合成一张图片，空隙会变成透明。</source>
        <translation>Puedes volver aquí cuando quieras para mover y redimensionar imágenes; las anotaciones no se mueven. Antes de recortar o girar, haz clic en «Combinar»; los huecos se vuelven transparentes.</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</translation>
    </message>
    <message numerus="yes">
        <source>已插入 %n 张</source>
        <translation>
            <numerusform>%n imagen insertada</numerusform>
            <numerusform>%n imágenes insertadas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dravik::ui::FeedbackDialog</name>
    <message>
        <source>发送反馈</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <source>告诉我们哪里不对，或者你想要什么。留下邮箱的话，我们会直接回复你。</source>
        <translation>Cuéntanos qué falla o qué te gustaría. Si dejas tu correo, te responderemos.</translation>
    </message>
    <message>
        <source>出了问题</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>功能建议</source>
        <translation>Sugerencia</translation>
    </message>
    <message>
        <source>其它咨询</source>
        <translation>Otra consulta</translation>
    </message>
    <message>
        <source>发生了什么？你期望的是什么？复现步骤越具体越好。</source>
        <translation>¿Qué ocurrió y qué esperabas? Cuanto más precisos sean los pasos, mejor.</translation>
    </message>
    <message>
        <source>联系邮箱（可选，用于回复你）</source>
        <translation>Tu correo (opcional, para responderte)</translation>
    </message>
    <message>
        <source>添加截图…</source>
        <translation>Añadir captura…</translation>
    </message>
    <message>
        <source>粘贴剪贴板里的图</source>
        <translation>Pegar imagen del portapapeles</translation>
    </message>
    <message>
        <source>附带环境信息</source>
        <translation>Adjuntar información del sistema</translation>
    </message>
    <message>
        <source>附带最近的运行日志（最多 500 KB）</source>
        <translation>Adjuntar el registro reciente (hasta 500 KB)</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>选择截图</source>
        <translation>Elegir captura</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.webp *.bmp *.gif)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.webp *.bmp *.gif)</translation>
    </message>
    <message>
        <source>这张图读不出来：%1</source>
        <translation>No se puede leer esta imagen: %1</translation>
    </message>
    <message>
        <source>剪贴板里没有图片。</source>
        <translation>No hay ninguna imagen en el portapapeles.</translation>
    </message>
    <message>
        <source>发送中…</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <source>请多写几个字，让我们知道发生了什么。</source>
        <translation>Escribe un poco más para que sepamos qué ocurrió.</translation>
    </message>
    <message>
        <source>邮箱格式不对（可以留空）。</source>
        <translation>La dirección de correo no es válida (puedes dejarla vacía).</translation>
    </message>
    <message>
        <source>反馈服务暂时不可用。</source>
        <translation>El servicio de comentarios no está disponible ahora.</translation>
    </message>
    <message>
        <source>已收到，谢谢！反馈编号 %1。</source>
        <translation>Recibido, ¡gracias! Comentario n.º %1.</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>最近发得有点频繁，请稍后再试（内容还在）。</source>
        <translation>Has enviado mucho últimamente. Inténtalo más tarde (tu texto se conserva).</translation>
    </message>
    <message>
        <source>网络出错了，内容还在，可以再试一次。</source>
        <translation>Error de red. Tu texto se conserva; puedes volver a intentarlo.</translation>
    </message>
    <message>
        <source>发送失败（%1），内容还在，可以再试一次。</source>
        <translation>No se pudo enviar (%1). Tu texto se conserva; puedes volver a intentarlo.</translation>
    </message>
    <message numerus="yes">
        <source>
有 %n 个附件没传上去，文字内容已完整收到。</source>
        <translation>
            <numerusform>
%n adjunto no se subió; tu mensaje llegó completo.</numerusform>
            <numerusform>
%n adjuntos no se subieron; tu mensaje llegó completo.</numerusform>
        </translation>
    </message>
    <message>
        <source>发送失败（%1），内容还在，可以再试一次，或发邮件到%2。</source>
        <translation>No se pudo enviar (%1). Tu texto se conserva; inténtalo de nuevo o escribe a %2.</translation>
    </message>
    <message numerus="yes">
        <source>最多添加 %n 张截图。</source>
        <translation>
            <numerusform>Puedes añadir hasta %n captura.</numerusform>
            <numerusform>Puedes añadir hasta %n capturas.</numerusform>
        </translation>
    </message>
    <message>
        <source>没有配置在线服务，反馈发不出去（内容还在）。请把 DRAVIK_API_BASE 设为服务地址后重新启动。</source>
        <translation>No hay ningún servicio en línea configurado, así que no se pueden enviar los comentarios (tu texto se conserva). Define DRAVIK_API_BASE con la dirección del servicio y reinicia.</translation>
    </message>
</context>
<context>
    <name>dravik::ui::FrameSource</name>
    <message>
        <source>读不到视频画面</source>
        <translation>No se puede leer la imagen del vídeo</translation>
    </message>
</context>
<context>
    <name>dravik::ui::HistoryWindow</name>
    <message>
        <source>无法读取图像</source>
        <translation>No se puede leer la imagen</translation>
    </message>
    <message>
        <source>无法读取这张截图的图像文件，它可能已损坏。</source>
        <translation>No se puede leer el archivo de imagen de esta captura. Puede estar dañado.</translation>
    </message>
    <message>
        <source>无法读取这张截图的图像文件，它可能已损坏：%1
请从备份恢复这个文件，或删除这条记录。</source>
        <translation>No se puede leer el archivo de imagen de esta captura. Puede estar dañado: %1
Restaura el archivo desde una copia de seguridad o elimina este registro.</translation>
    </message>
    <message>
        <source>截图历史</source>
        <translation>Historial de capturas</translation>
    </message>
    <message>
        <source>占用 %1</source>
        <translation>%1 en uso</translation>
    </message>
    <message>
        <source>不到 1 MB</source>
        <translation>Menos de 1 MB</translation>
    </message>
    <message>
        <source>文字索引 %1 / %2</source>
        <translation>Índice de texto %1 / %2</translation>
    </message>
    <message>
        <source>操作指南和录制工程会一并删除，无法恢复；你自己保存的视频 / GIF 文件不会被删除。</source>
        <translation>Las guías y los proyectos de grabación también se eliminan y no se pueden recuperar; los vídeos y GIF que guardaste tú se conservan.</translation>
    </message>
    <message>
        <source>只删除历史记录和缩略图，视频 / GIF 文件本身不会被删除。</source>
        <translation>Solo se eliminan la entrada y su miniatura; el archivo de vídeo o GIF se conserva.</translation>
    </message>
    <message>
        <source>原图和缩略图会一并删除，无法恢复。</source>
        <translation>La imagen original y su miniatura también se eliminan y no se pueden recuperar.</translation>
    </message>
    <message>
        <source>确定删除这条截图历史吗？</source>
        <translation>¿Eliminar esta entrada del historial?</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>删除截图历史</source>
        <translation>Eliminar del historial</translation>
    </message>
    <message>
        <source>无法删除：历史记录没有写入磁盘，记录保持不变。</source>
        <translation>No se pudo eliminar: el historial no se pudo guardar en el disco y no cambió nada.</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>无法写入：%1</source>
        <translation>No se puede escribir: %1</translation>
    </message>
    <message>
        <source>显示侧栏</source>
        <translation>Mostrar barra lateral</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>缩略图大小</source>
        <translation>Tamaño de miniaturas</translation>
    </message>
    <message>
        <source>排列方式</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>最新在前</source>
        <translation>Más recientes primero</translation>
    </message>
    <message>
        <source>搜索：文字、#标签、app:应用</source>
        <translation>Buscar: texto, #etiqueta, app:nombre</translation>
    </message>
    <message>
        <source>最早在前</source>
        <translation>Más antiguas primero</translation>
    </message>
    <message>
        <source>历史</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>收起侧栏</source>
        <translation>Ocultar barra lateral</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>等高行</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>列表</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>返回网格（Esc）</source>
        <translation>Volver a la cuadrícula (Esc)</translation>
    </message>
    <message>
        <source>下载（另存为…）</source>
        <translation>Descargar (Guardar como…)</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>上一张（←）</source>
        <translation>Anterior (←)</translation>
    </message>
    <message>
        <source>下一张（→）</source>
        <translation>Siguiente (→)</translation>
    </message>
    <message>
        <source>信息面板</source>
        <translation>Panel de información</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>拖拽</source>
        <translation>Arrastrar</translation>
    </message>
    <message>
        <source>按住拖到其它应用或文件管理器里</source>
        <translation>Arrastra a otra aplicación o al gestor de archivos</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>分享…</source>
        <translation>Compartir…</translation>
    </message>
    <message>
        <source>复制图片</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>上传到云并复制链接</source>
        <translation>Subir y copiar enlace</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>添加备注（可用于搜索）</source>
        <translation>Añadir nota (se puede buscar)</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>＋ 添加标签</source>
        <translation>＋ Etiqueta</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>分享记录</source>
        <translation>Compartidos</translation>
    </message>
    <message>
        <source>图中文字</source>
        <translation>Texto de la imagen</translation>
    </message>
    <message>
        <source>复制文字</source>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>没有识别到文字</source>
        <translation>No se encontró texto</translation>
    </message>
    <message>
        <source>还没有历史记录。截图、录屏或录制指南之后，它们会出现在这里。
也可以把图片拖进来导入。</source>
        <translation>Aún no hay historial. Tus capturas, grabaciones y guías aparecerán aquí.
También puedes soltar imágenes aquí para importarlas.</translation>
    </message>
    <message>
        <source>没有符合条件的记录。</source>
        <translation>No hay resultados.</translation>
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
        <translation>Hoy</translation>
    </message>
    <message>
        <source>昨天</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <source>%1 · %2 张</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>加标签</source>
        <translation>Etiquetar</translation>
    </message>
    <message>
        <source>分享</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>取消选择</source>
        <translation>Deseleccionar</translation>
    </message>
    <message>
        <source>添加标签</source>
        <translation>Añadir etiqueta</translation>
    </message>
    <message>
        <source>取消收藏</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>已上传</source>
        <translation>Subida</translation>
    </message>
    <message>
        <source>未上传</source>
        <translation>Sin subir</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>指南</source>
        <translation>Guías</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>近 7 天</source>
        <translation>Últimos 7 días</translation>
    </message>
    <message>
        <source>近 30 天</source>
        <translation>Últimos 30 días</translation>
    </message>
    <message>
        <source>重命名标签…</source>
        <translation>Cambiar nombre de la etiqueta…</translation>
    </message>
    <message>
        <source>删除标签</source>
        <translation>Eliminar etiqueta</translation>
    </message>
    <message>
        <source>重命名标签</source>
        <translation>Cambiar nombre de la etiqueta</translation>
    </message>
    <message>
        <source>把标签「%1」改名为（改成已有的标签名 = 合并）：</source>
        <translation>Nuevo nombre de la etiqueta «%1» (un nombre existente las combina):</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>从所有截图上移除标签「%1」吗？

截图本身不会被删除。</source>
        <translation>¿Quitar la etiqueta «%1» de todas las capturas?

Las capturas se conservan.</translation>
    </message>
    <message>
        <source>分享记录 · %1</source>
        <translation>Compartidos · %1</translation>
    </message>
    <message>
        <source>已复制 ✓</source>
        <translation>Copiado ✓</translation>
    </message>
    <message>
        <source>点击复制链接</source>
        <translation>Haz clic para copiar el enlace</translation>
    </message>
    <message>
        <source>永久</source>
        <translation>Sin límite</translation>
    </message>
    <message>
        <source>%1 过期</source>
        <translation>Caducó el %1</translation>
    </message>
    <message>
        <source>%1 到期</source>
        <translation>Caduca el %1</translation>
    </message>
    <message>
        <source>有密码</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>被举报</source>
        <translation>Denunciado</translation>
    </message>
    <message>
        <source>重命名云端文件…</source>
        <translation>Cambiar nombre del archivo en la nube…</translation>
    </message>
    <message>
        <source>重命名云端文件</source>
        <translation>Cambiar nombre del archivo en la nube</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>复制链接</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>链接设置…</source>
        <translation>Ajustes del enlace…</translation>
    </message>
    <message>
        <source>作废链接…</source>
        <translation>Desactivar enlace…</translation>
    </message>
    <message>
        <source>作废链接</source>
        <translation>Desactivar enlace</translation>
    </message>
    <message>
        <source>作废这条链接？访客将无法再打开，云端文件仍保留。</source>
        <translation>¿Desactivar este enlace? Las visitas ya no podrán abrirlo; el archivo sigue en tu espacio en la nube.</translation>
    </message>
    <message>
        <source>作废</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>从云端删除…</source>
        <translation>Eliminar de la nube…</translation>
    </message>
    <message>
        <source>从云端删除</source>
        <translation>Eliminar de la nube</translation>
    </message>
    <message>
        <source>从云端删除这个文件？链接会立即失效，本机历史记录仍保留。</source>
        <translation>¿Eliminar este archivo de la nube? Su enlace dejará de funcionar al instante; la entrada en este equipo se conserva.</translation>
    </message>
    <message>
        <source>移除记录</source>
        <translation>Quitar entrada</translation>
    </message>
    <message>
        <source>收起更早的记录</source>
        <translation>Ocultar anteriores</translation>
    </message>
    <message>
        <source>步骤</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <source>时长</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>窗口</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>上传到云并复制链接（内容没变就直接复制已有链接）</source>
        <translation>Subir y copiar enlace (copia el enlace existente si no cambió nada)</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>Error de reconocimiento</translation>
    </message>
    <message>
        <source>正在识别…</source>
        <translation>Reconociendo…</translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>在视频编辑页中打开</source>
        <translation>Abrir en el editor de vídeo</translation>
    </message>
    <message>
        <source>在指南编辑页中打开</source>
        <translation>Abrir en el editor de guías</translation>
    </message>
    <message>
        <source>图像缺失</source>
        <translation>Falta la imagen</translation>
    </message>
    <message>
        <source>已封禁</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>复核中</source>
        <translation>En revisión</translation>
    </message>
    <message>
        <source>已从云端删除</source>
        <translation>Eliminado de la nube</translation>
    </message>
    <message>
        <source>已作废</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>已过期</source>
        <translation>Caducado</translation>
    </message>
    <message>
        <source>有效</source>
        <translation>Activo</translation>
    </message>
    <message numerus="yes">
        <source>确定删除选中的 %n 条截图历史吗？</source>
        <translation>
            <numerusform>¿Eliminar la entrada seleccionada?</numerusform>
            <numerusform>¿Eliminar las %n entradas seleccionadas?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>给选中的 %n 张截图添加标签：</source>
        <translation>
            <numerusform>Etiqueta para la captura seleccionada:</numerusform>
            <numerusform>Etiqueta para las %n capturas seleccionadas:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已选 %n 项</source>
        <translation>
            <numerusform>%n seleccionada</numerusform>
            <numerusform>%n seleccionadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>显示更早的 %n 条</source>
        <translation>
            <numerusform>Mostrar %n anterior</numerusform>
            <numerusform>Mostrar %n anteriores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 步</source>
        <translation>
            <numerusform>%n paso</numerusform>
            <numerusform>%n pasos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个字符</source>
        <translation>
            <numerusform>%n carácter</numerusform>
            <numerusform>%n caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>在文件夹中显示</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>这台电脑上没有能打开文件夹的程序。请安装一个文件管理器（例如 Thunar、PCManFM 或 Nautilus）。文件位于：%1</source>
        <translation>Ningún programa de este equipo puede abrir carpetas. Instala un gestor de archivos (por ejemplo Thunar, PCManFM o Nautilus). El archivo está en: %1</translation>
    </message>
    <message>
        <source>找不到这个文件：%1</source>
        <translation>No se encuentra este archivo: %1</translation>
    </message>
    <message>
        <source>无法复制文字</source>
        <translation>No se copió el texto</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>No se pudo escribir en el portapapeles. Inténtalo de nuevo</translation>
    </message>
</context>
<context>
    <name>dravik::ui::LongCaptureToolbar</name>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>dravik::ui::MediaPreview</name>
    <message>
        <source>播放</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>视频文件缺失</source>
        <translation>Falta el archivo de vídeo</translation>
    </message>
    <message>
        <source>无法读取这个视频</source>
        <translation>No se puede leer este vídeo</translation>
    </message>
    <message>
        <source>GIF 文件缺失</source>
        <translation>Falta el archivo GIF</translation>
    </message>
    <message>
        <source>无法读取这个 GIF</source>
        <translation>No se puede leer este GIF</translation>
    </message>
    <message>
        <source>操作指南缺失或已损坏</source>
        <translation>La guía falta o está dañada</translation>
    </message>
    <message>
        <source>（未命名）</source>
        <translation>(Sin título)</translation>
    </message>
    <message>
        <source>这份操作指南里还没有可见的步骤</source>
        <translation>Esta guía aún no tiene pasos visibles</translation>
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
        <translation>Más colores / mis colores</translation>
    </message>
</context>
<context>
    <name>dravik::ui::OcrPanel</name>
    <message>
        <source>文字识别</source>
        <translation>Reconocimiento de texto</translation>
    </message>
    <message>
        <source>关闭文字识别（Esc）</source>
        <translation>Cerrar reconocimiento de texto (Esc)</translation>
    </message>
    <message>
        <source>复制全部</source>
        <translation>Copiar todo</translation>
    </message>
    <message numerus="yes">
        <source>%n 行</source>
        <translation>
            <numerusform>%n línea</numerusform>
            <numerusform>%n líneas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>复制所选（%n 行）</source>
        <translation>
            <numerusform>Copiar selección (%n línea)</numerusform>
            <numerusform>Copiar selección (%n líneas)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dravik::ui::PinWindow</name>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>打开标注工具…</source>
        <translation>Anotar…</translation>
    </message>
    <message>
        <source>复制图片</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>上传到云</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>复制所选文字</source>
        <translation>Copiar texto seleccionado</translation>
    </message>
    <message>
        <source>退出文字选择</source>
        <translation>Salir de la selección de texto</translation>
    </message>
    <message>
        <source>提取文字</source>
        <translation>Reconocer texto</translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>解除锁定</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>锁定</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>阴影</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Redondeo</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>点击穿透</source>
        <translation>Clic a través</translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation>Reconociendo texto…</translation>
    </message>
    <message>
        <source>文字识别失败</source>
        <translation>Error en el reconocimiento de texto</translation>
    </message>
    <message>
        <source>没有识别到文字</source>
        <translation>No se encontró texto</translation>
    </message>
    <message>
        <source>拖动选取文字 · %1 复制 · Esc 退出</source>
        <translation>Arrastra para seleccionar · %1 copia · Esc sale</translation>
    </message>
    <message>
        <source>已复制所选文字</source>
        <translation>Texto seleccionado copiado</translation>
    </message>
    <message>
        <source>已复制全部文字</source>
        <translation>Todo el texto copiado</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>No se pudo escribir en el portapapeles. Inténtalo de nuevo</translation>
    </message>
</context>
<context>
    <name>dravik::ui::RecordPanel</name>
    <message>
        <source>摄像头</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>系统音频</source>
        <translation>Audio del sistema</translation>
    </message>
    <message>
        <source>点击效果</source>
        <translation>Efecto de clic</translation>
    </message>
    <message>
        <source>按键效果</source>
        <translation>Teclas en pantalla</translation>
    </message>
    <message>
        <source>快速录制</source>
        <translation>Grabación rápida</translation>
    </message>
    <message>
        <source>录制 GIF</source>
        <translation>Grabar GIF</translation>
    </message>
    <message>
        <source>录制并编辑</source>
        <translation>Grabar y editar</translation>
    </message>
    <message>
        <source>声音服务（PulseAudio）没有运行，录不到声音。启动它后重新打开录屏面板。</source>
        <translation>El servidor de sonido (PulseAudio) no está en marcha, así que no se puede grabar sonido. Inícialo y vuelve a abrir el panel de grabación.</translation>
    </message>
    <message>
        <source>没有找到麦克风：请接入麦克风，并在声音设置里把它选为输入设备。</source>
        <translation>No se encontró ningún micrófono: conecta uno y elígelo como dispositivo de entrada en la configuración de sonido.</translation>
    </message>
    <message>
        <source>没有可用的播放设备，录不到系统声音：请在声音设置里选择一个输出设备。</source>
        <translation>No hay ningún dispositivo de reproducción, así que no se puede grabar el sonido del sistema: elige un dispositivo de salida en la configuración de sonido.</translation>
    </message>
</context>
<context>
    <name>dravik::ui::RecordToolbar</name>
    <message>
        <source>丢弃当前录制内容，重新开始？</source>
        <translation>¿Descartar esta grabación y empezar de nuevo?</translation>
    </message>
    <message>
        <source>重新开始</source>
        <translation>Empezar de nuevo</translation>
    </message>
    <message>
        <source>结束录制并保存？</source>
        <translation>¿Terminar la grabación y guardarla?</translation>
    </message>
    <message>
        <source>终止</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>删除本次录制？无法恢复。</source>
        <translation>¿Eliminar esta grabación? No se puede deshacer.</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Empezar a grabar</translation>
    </message>
    <message>
        <source>快速</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Vídeo</translation>
    </message>
</context>
<context>
    <name>dravik::ui::SettingsWindow</name>
    <message>
        <source>Dravik 设置</source>
        <translation>Ajustes de Dravik</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>General</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>录屏</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>指南</source>
        <translation>Guías</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>账号与授权</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>未登录</source>
        <translation>Sin sesión iniciada</translation>
    </message>
    <message>
        <source>登录账号后即可使用云空间。</source>
        <translation>Inicia sesión para usar tu espacio en la nube.</translation>
    </message>
    <message>
        <source>登录账号</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>使用云空间需要登录</source>
        <translation>Inicia sesión para usar el espacio en la nube</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>在浏览器中登录</source>
        <translation>Iniciar sesión en el navegador</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>账号网页</source>
        <translation>Página de la cuenta</translation>
    </message>
    <message>
        <source>在网页上修改昵称和头像，管理云空间里的上传。</source>
        <translation>Cambia tu apodo y tu avatar y gestiona tus subidas en la web.</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>云空间</source>
        <translation>Espacio en la nube</translation>
    </message>
    <message>
        <source>1 天</source>
        <translation>1 día</translation>
    </message>
    <message>
        <source>7 天</source>
        <translation>7 días</translation>
    </message>
    <message>
        <source>30 天</source>
        <translation>30 días</translation>
    </message>
    <message>
        <source>永久</source>
        <translation>Sin límite</translation>
    </message>
    <message>
        <source>分享链接有效期</source>
        <translation>Validez de los enlaces</translation>
    </message>
    <message>
        <source>新分享链接多久后失效。</source>
        <translation>Cuánto tiempo son válidos los nuevos enlaces.</translation>
    </message>
    <message>
        <source>在浏览器里完成登录。确认码：%1</source>
        <translation>Termina de iniciar sesión en el navegador. Código: %1</translation>
    </message>
    <message>
        <source>刷新中…</source>
        <translation>Actualizando…</translation>
    </message>
    <message>
        <source>已刷新</source>
        <translation>Actualizado</translation>
    </message>
    <message>
        <source>删除账号</source>
        <translation>Eliminar cuenta</translation>
    </message>
    <message>
        <source>官网</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>帮助与常见问题</source>
        <translation>Ayuda y preguntas frecuentes</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>服务条款</source>
        <translation>Condiciones del servicio</translation>
    </message>
    <message>
        <source>反馈邮箱</source>
        <translation>Correo de asistencia</translation>
    </message>
    <message>
        <source>已复制 %1</source>
        <translation>%1 copiado</translation>
    </message>
    <message>
        <source>发送反馈…</source>
        <translation>Enviar comentarios…</translation>
    </message>
    <message>
        <source>意见与问题</source>
        <translation>Preguntas y sugerencias</translation>
    </message>
    <message>
        <source>写下问题或建议，可附截图；留邮箱我们会回复</source>
        <translation>Describe un problema o una idea, con capturas si quieres; deja tu correo y te responderemos</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>当前版本 v%1</source>
        <translation>Versión actual v%1</translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>框选区域并标注。</source>
        <translation>Selecciona un área y anótala.</translation>
    </message>
    <message>
        <source>长截图</source>
        <translation>Captura con desplazamiento</translation>
    </message>
    <message>
        <source>框选后自动滚动拼接。</source>
        <translation>Selecciona y luego desplaza para unir.</translation>
    </message>
    <message>
        <source>开始 / 停止录屏。</source>
        <translation>Inicia / detiene la grabación de pantalla.</translation>
    </message>
    <message>
        <source>录制指南</source>
        <translation>Grabar guía</translation>
    </message>
    <message>
        <source>开始 / 结束录制指南。</source>
        <translation>Inicia / termina una guía paso a paso.</translation>
    </message>
    <message>
        <source>贴图剪贴板</source>
        <translation>Fijar portapapeles</translation>
    </message>
    <message>
        <source>贴剪贴板里的图片。</source>
        <translation>Fija la imagen del portapapeles.</translation>
    </message>
    <message>
        <source>截图历史</source>
        <translation>Historial de capturas</translation>
    </message>
    <message>
        <source>打开截图历史。</source>
        <translation>Abre el historial de capturas.</translation>
    </message>
    <message>
        <source>图片编辑</source>
        <translation>Editor de imágenes</translation>
    </message>
    <message>
        <source>打开图片编辑。</source>
        <translation>Abre el editor de imágenes.</translation>
    </message>
    <message>
        <source>文字识别</source>
        <translation>Reconocimiento de texto</translation>
    </message>
    <message>
        <source>框选后自动识别文字。</source>
        <translation>Selecciona un área para reconocer su texto.</translation>
    </message>
    <message>
        <source>停止录屏（可选）</source>
        <translation>Detener grabación (opcional)</translation>
    </message>
    <message>
        <source>可选，通常再按「录屏」键即可停止。</source>
        <translation>Opcional; la tecla de grabación también la detiene.</translation>
    </message>
    <message>
        <source>框选全屏</source>
        <translation>Seleccionar pantalla completa</translation>
    </message>
    <message>
        <source>复制选区</source>
        <translation>Copiar selección</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>Guardar captura</translation>
    </message>
    <message>
        <source>上一个历史</source>
        <translation>Anterior del historial</translation>
    </message>
    <message>
        <source>下一个历史</source>
        <translation>Siguiente del historial</translation>
    </message>
    <message>
        <source>恢复默认快捷键</source>
        <translation>Restaurar atajos predeterminados</translation>
    </message>
    <message>
        <source>全局快捷键</source>
        <translation>Atajos globales</translation>
    </message>
    <message>
        <source>截图界面快捷键</source>
        <translation>Atajos de la pantalla de captura</translation>
    </message>
    <message>
        <source>全局快捷键会拦截其它应用里的同一组合。</source>
        <translation>Los atajos globales tienen prioridad sobre la misma combinación en otras aplicaciones.</translation>
    </message>
    <message>
        <source>与「%1」冲突</source>
        <translation>Entra en conflicto con «%1»</translation>
    </message>
    <message>
        <source>登录时自动启动</source>
        <translation>Iniciar al iniciar sesión</translation>
    </message>
    <message>
        <source>登录后在系统托盘运行。</source>
        <translation>Se ejecuta en la bandeja del sistema al iniciar sesión.</translation>
    </message>
    <message>
        <source>设置失败：%1</source>
        <translation>No se pudo cambiar: %1</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>向上滚 = 变大</source>
        <translation>Rueda arriba = más grande</translation>
    </message>
    <message>
        <source>向下滚 = 变大</source>
        <translation>Rueda abajo = más grande</translation>
    </message>
    <message>
        <source>滚轮缩放方向</source>
        <translation>Dirección del zoom con la rueda</translation>
    </message>
    <message>
        <source>缩放、调粗细 / 字号都按这个方向</source>
        <translation>Se aplica al zoom, al grosor y al tamaño de letra</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>外观与语言</source>
        <translation>Apariencia e idioma</translation>
    </message>
    <message>
        <source>一键开启全部</source>
        <translation>Permitir todo</translation>
    </message>
    <message>
        <source>系统权限</source>
        <translation>Permisos del sistema</translation>
    </message>
    <message>
        <source>屏幕录制</source>
        <translation>Grabación de pantalla</translation>
    </message>
    <message>
        <source>截图和录屏必需，授权后需重启。</source>
        <translation>Necesario para capturas y grabaciones; reinicia después de concederlo.</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>Accesibilidad</translation>
    </message>
    <message>
        <source>识别窗口内的按钮（可选）。</source>
        <translation>Detecta botones dentro de las ventanas (opcional).</translation>
    </message>
    <message>
        <source>输入监控</source>
        <translation>Supervisión de entrada</translation>
    </message>
    <message>
        <source>录屏时记录鼠标和按键（可选）。</source>
        <translation>Graba el ratón y las teclas durante la grabación (opcional).</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>录入麦克风声音（可选）。</source>
        <translation>Graba el micrófono (opcional).</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>画中画摄像头（可选）。</source>
        <translation>Cámara superpuesta (opcional).</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>Permitido</translation>
    </message>
    <message>
        <source>未授权</source>
        <translation>No permitido</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>去系统设置</source>
        <translation>Abrir la configuración del sistema</translation>
    </message>
    <message>
        <source>已全部授权</source>
        <translation>Todo permitido</translation>
    </message>
    <message>
        <source>自动识别窗口</source>
        <translation>Detectar ventanas</translation>
    </message>
    <message>
        <source>悬停即框住窗口，点一下采纳。</source>
        <translation>Pasa el puntero para enmarcar una ventana y haz clic para elegirla.</translation>
    </message>
    <message>
        <source>去授权</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>识别窗口里的按钮 / 输入框</source>
        <translation>Detectar botones / campos de las ventanas</translation>
    </message>
    <message>
        <source>需要「辅助功能」权限。</source>
        <translation>Requiere accesibilidad.</translation>
    </message>
    <message>
        <source>显示像素放大镜</source>
        <translation>Mostrar lupa de píxeles</translation>
    </message>
    <message>
        <source>显示取色面板</source>
        <translation>Mostrar panel de color</translation>
    </message>
    <message>
        <source>Shift 切换格式，C 复制。</source>
        <translation>Shift cambia el formato, C copia.</translation>
    </message>
    <message>
        <source>取色格式</source>
        <translation>Formato de color</translation>
    </message>
    <message>
        <source>截图中包含鼠标指针</source>
        <translation>Incluir el puntero del ratón</translation>
    </message>
    <message>
        <source>显示操作提示</source>
        <translation>Mostrar consejos</translation>
    </message>
    <message>
        <source>工具条显示文字</source>
        <translation>Texto en la barra de herramientas</translation>
    </message>
    <message>
        <source>记录截图历史</source>
        <translation>Guardar historial de capturas</translation>
    </message>
    <message>
        <source>截图时按 , 和 . 翻看。</source>
        <translation>Al capturar, usa , y . para recorrerlo.</translation>
    </message>
    <message>
        <source>记录截图所在网页的网址</source>
        <translation>Guardar la dirección de la página web</translation>
    </message>
    <message>
        <source>给截图历史建立文字索引</source>
        <translation>Indexar el texto del historial</translation>
    </message>
    <message>
        <source>识别历史截图里的文字，支持搜索。</source>
        <translation>Reconoce el texto de capturas anteriores para buscarlo.</translation>
    </message>
    <message>
        <source>90 天</source>
        <translation>90 días</translation>
    </message>
    <message>
        <source>1 年</source>
        <translation>1 año</translation>
    </message>
    <message>
        <source>历史保留时间</source>
        <translation>Conservar el historial</translation>
    </message>
    <message>
        <source>收藏和带标签的不清理。</source>
        <translation>Los favoritos y las capturas etiquetadas se conservan.</translation>
    </message>
    <message>
        <source>不限制</source>
        <translation>Sin límite</translation>
    </message>
    <message>
        <source>历史容量上限</source>
        <translation>Tamaño máximo del historial</translation>
    </message>
    <message>
        <source>智能识别</source>
        <translation>Detección inteligente</translation>
    </message>
    <message>
        <source>放大镜与取色</source>
        <translation>Lupa y colores</translation>
    </message>
    <message>
        <source>截图与历史</source>
        <translation>Captura e historial</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>贴图初始透明度</source>
        <translation>Opacidad inicial de las imágenes fijadas</translation>
    </message>
    <message>
        <source>Ctrl + 滚轮可随时调整。</source>
        <translation>Ctrl + rueda la cambia en cualquier momento.</translation>
    </message>
    <message>
        <source>新贴图默认点击穿透</source>
        <translation>Las nuevas imágenes fijadas dejan pasar los clics</translation>
    </message>
    <message>
        <source>可在系统托盘图标里取消穿透。</source>
        <translation>Se desactiva desde el icono de la bandeja del sistema.</translation>
    </message>
    <message>
        <source>录制系统声音</source>
        <translation>Grabar el sonido del sistema</translation>
    </message>
    <message>
        <source>录屏面板里的默认值。</source>
        <translation>Valor predeterminado del panel de grabación.</translation>
    </message>
    <message>
        <source>点击效果</source>
        <translation>Efecto de clic</translation>
    </message>
    <message>
        <source>点击处显示涟漪。</source>
        <translation>Muestra una onda donde haces clic.</translation>
    </message>
    <message>
        <source>按键提示</source>
        <translation>Teclas en pantalla</translation>
    </message>
    <message>
        <source>显示按下的键。</source>
        <translation>Muestra las teclas pulsadas.</translation>
    </message>
    <message>
        <source>默认开关</source>
        <translation>Valores predeterminados</translation>
    </message>
    <message>
        <source>麦克风和摄像头在录屏面板里按需开启，首次使用时才会请求权限。</source>
        <translation>El micrófono y la cámara se activan en el panel de grabación; el permiso se pide la primera vez.</translation>
    </message>
    <message>
        <source>录完自动打开编辑页</source>
        <translation>Abrir el editor al terminar</translation>
    </message>
    <message>
        <source>在点击处标出红圈</source>
        <translation>Marcar los clics con un círculo rojo</translation>
    </message>
    <message>
        <source>每一步自动加一个标记，可在编辑页修改。</source>
        <translation>Cada paso recibe una marca que puedes cambiar en el editor.</translation>
    </message>
    <message>
        <source>按键触发</source>
        <translation>Tecla de paso</translation>
    </message>
    <message>
        <source>按下这个键时也记一步；清空则只记点击。</source>
        <translation>Esta tecla también graba un paso; déjala vacía para grabar solo clics.</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>星期</source>
        <translation>Día de la semana</translation>
    </message>
    <message>
        <source>时</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Segundo</translation>
    </message>
    <message>
        <source>上午 / 下午</source>
        <translation>a. m. / p. m.</translation>
    </message>
    <message>
        <source>窗口标题</source>
        <translation>Título de la ventana</translation>
    </message>
    <message>
        <source>其它</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>应用名</source>
        <translation>Nombre de la aplicación</translation>
    </message>
    <message>
        <source>随机字符</source>
        <translation>Caracteres aleatorios</translation>
    </message>
    <message>
        <source>自增序号</source>
        <translation>Contador</translation>
    </message>
    <message>
        <source>未指定：每次保存时询问位置</source>
        <translation>Sin definir: preguntar cada vez</translation>
    </message>
    <message>
        <source>选择…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>保存位置</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>直接保存到上面的位置</source>
        <translation>Guardar directamente en esta carpeta</translation>
    </message>
    <message>
        <source>需先指定文件夹；关闭后每次询问位置。</source>
        <translation>Necesita una carpeta; si se desactiva, se pregunta cada vez.</translation>
    </message>
    <message>
        <source>插入变量</source>
        <translation>Insertar variable</translation>
    </message>
    <message>
        <source>文件名格式</source>
        <translation>Formato del nombre</translation>
    </message>
    <message>
        <source>点「插入变量」添加。</source>
        <translation>Añádelas con «Insertar variable».</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>文件名使用 UTC 时间</source>
        <translation>Usar la hora UTC en los nombres</translation>
    </message>
    <message>
        <source>高分屏截图文件名加 @2x</source>
        <translation>Añadir @2x a las capturas de alta densidad</translation>
    </message>
    <message>
        <source>图片格式</source>
        <translation>Formato de imagen</translation>
    </message>
    <message>
        <source>高分屏截图缩放到 1x</source>
        <translation>Reducir las capturas de alta densidad a 1x</translation>
    </message>
    <message>
        <source>给截图加 1px 边框</source>
        <translation>Añadir un borde de 1 px</translation>
    </message>
    <message>
        <source>仅图像</source>
        <translation>Solo imagen</translation>
    </message>
    <message>
        <source>图像 + 文件</source>
        <translation>Imagen + archivo</translation>
    </message>
    <message>
        <source>仅文件</source>
        <translation>Solo archivo</translation>
    </message>
    <message>
        <source>复制到剪贴板的形式</source>
        <translation>Copiar al portapapeles como</translation>
    </message>
    <message>
        <source>带文件适合粘贴到聊天 / 文件管理器。</source>
        <translation>Con archivo, para pegar en chats o en el gestor de archivos.</translation>
    </message>
    <message>
        <source>文件命名</source>
        <translation>Nombres de archivo</translation>
    </message>
    <message>
        <source>输出</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>选择保存目录</source>
        <translation>Elegir carpeta de destino</translation>
    </message>
    <message>
        <source>示例窗口</source>
        <translation>Ventana de ejemplo</translation>
    </message>
    <message>
        <source>示例应用</source>
        <translation>Aplicación de ejemplo</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>No se pudo escribir en el portapapeles. Inténtalo de nuevo</translation>
    </message>
    <message>
        <source>复制地址</source>
        <translation>Copiar dirección</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请选中地址后手动复制。</source>
        <translation>No se pudo escribir en el portapapeles. Selecciona la dirección y cópiala a mano.</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>浏览器没有打开？请在浏览器中打开这个地址：</source>
        <translation>¿No se abrió el navegador? Abre esta dirección en tu navegador:</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ShareSettingsDialog</name>
    <message>
        <source>不变</source>
        <translation>Sin cambios</translation>
    </message>
    <message>
        <source>保持当前有效期不变</source>
        <translation>Mantener la caducidad actual</translation>
    </message>
    <message>
        <source>1 天</source>
        <translation>1 día</translation>
    </message>
    <message>
        <source>1 天后到期</source>
        <translation>Caduca en 1 día</translation>
    </message>
    <message>
        <source>7 天</source>
        <translation>7 días</translation>
    </message>
    <message>
        <source>7 天后到期</source>
        <translation>Caduca en 7 días</translation>
    </message>
    <message>
        <source>30 天</source>
        <translation>30 días</translation>
    </message>
    <message>
        <source>30 天后到期</source>
        <translation>Caduca en 30 días</translation>
    </message>
    <message>
        <source>90 天</source>
        <translation>90 días</translation>
    </message>
    <message>
        <source>90 天后到期</source>
        <translation>Caduca en 90 días</translation>
    </message>
    <message>
        <source>永久</source>
        <translation>Sin límite</translation>
    </message>
    <message>
        <source>永不过期</source>
        <translation>Nunca caduca</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>指定到期日期</source>
        <translation>Elegir fecha de caducidad</translation>
    </message>
    <message>
        <source>链接设置</source>
        <translation>Ajustes del enlace</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>有效期</source>
        <translation>Caducidad</translation>
    </message>
    <message>
        <source>当前：%1</source>
        <translation>Ahora: %1</translation>
    </message>
    <message>
        <source>访问密码</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>当前：已设置</source>
        <translation>Ahora: definida</translation>
    </message>
    <message>
        <source>当前：未设置</source>
        <translation>Ahora: ninguna</translation>
    </message>
    <message>
        <source>输入新密码以修改</source>
        <translation>Escribe una contraseña nueva para cambiarla</translation>
    </message>
    <message>
        <source>设置访问密码</source>
        <translation>Poner contraseña</translation>
    </message>
    <message>
        <source>显示 / 隐藏密码</source>
        <translation>Mostrar / ocultar contraseña</translation>
    </message>
    <message>
        <source>留空则保持原密码；输入新密码即可修改</source>
        <translation>Déjalo vacío para conservar la contraseña; escribe una nueva para cambiarla</translation>
    </message>
    <message>
        <source>可选 · 4–64 个字符，访客需输入密码才能查看</source>
        <translation>Opcional · 4–64 caracteres; las visitas deberán escribirla</translation>
    </message>
    <message>
        <source>移除密码（任何人都能打开链接）</source>
        <translation>Quitar contraseña (cualquiera con el enlace podrá abrirlo)</translation>
    </message>
    <message>
        <source>让链接立即失效</source>
        <translation>Desactivar el enlace ahora</translation>
    </message>
    <message>
        <source>访客将无法再打开，云端文件仍保留</source>
        <translation>Las visitas ya no podrán abrirlo; el archivo sigue en tu espacio en la nube</translation>
    </message>
    <message>
        <source>立即失效</source>
        <translation>Desactivar ahora</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>让这条分享链接立即失效？已发出去的链接将无法再打开。</source>
        <translation>¿Desactivar ahora este enlace? Los enlaces ya enviados dejarán de funcionar.</translation>
    </message>
    <message>
        <source>密码需要 4–64 个字符。</source>
        <translation>La contraseña debe tener entre 4 y 64 caracteres.</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>No copiado</translation>
    </message>
</context>
<context>
    <name>dravik::ui::StepEditorWindow</name>
    <message>
        <source>操作指南 - %1</source>
        <translation>Guía paso a paso - %1</translation>
    </message>
    <message>
        <source>还没有步骤。点左侧的「＋」添加。</source>
        <translation>Aún no hay pasos. Haz clic en «＋» a la izquierda para añadir uno.</translation>
    </message>
    <message>
        <source>找不到这一步的截图文件。</source>
        <translation>No se encuentra el archivo de captura de este paso.</translation>
    </message>
    <message>
        <source>新步骤</source>
        <translation>Paso nuevo</translation>
    </message>
    <message>
        <source>无法保存图片，没有添加步骤：%1</source>
        <translation>No se pudo guardar la imagen, así que no se añadió el paso: %1</translation>
    </message>
    <message>
        <source>已删除一个步骤（Ctrl+Z / 撤销可恢复）</source>
        <translation>Paso eliminado (Ctrl+Z o Deshacer lo recupera)</translation>
    </message>
    <message>
        <source>第一步不能是子步骤</source>
        <translation>El primer paso no puede ser un subpaso</translation>
    </message>
    <message>
        <source>已导入 %1 个步骤</source>
        <translation>%1 pasos importados</translation>
    </message>
    <message>
        <source>先在当前步骤上用「马赛克」框住要遮住的内容</source>
        <translation>Primero enmarca con «Mosaico» lo que quieras ocultar en el paso actual</translation>
    </message>
    <message>
        <source>所有步骤都已经有这些打码了</source>
        <translation>Todos los pasos ya tienen estas máscaras</translation>
    </message>
    <message>
        <source>已把 %1 处打码应用到 %2 个步骤</source>
        <translation>Se aplicaron %1 máscaras a %2 pasos</translation>
    </message>
    <message>
        <source>剪贴板里没有图片</source>
        <translation>No hay ninguna imagen en el portapapeles</translation>
    </message>
    <message>
        <source>无法保存操作指南：%1</source>
        <translation>No se puede guardar la guía: %1</translation>
    </message>
    <message>
        <source>封面</source>
        <translation>Portada</translation>
    </message>
    <message>
        <source>封面：导出时放在第一页，右侧可以配置</source>
        <translation>Portada: primera página al exportar; se configura a la derecha</translation>
    </message>
    <message>
        <source>导出时加在第一页</source>
        <translation>Se añade como primera página al exportar</translation>
    </message>
    <message>
        <source>操作指南</source>
        <translation>Guía paso a paso</translation>
    </message>
    <message>
        <source>显示步骤列表</source>
        <translation>Mostrar lista de pasos</translation>
    </message>
    <message>
        <source>文档标题</source>
        <translation>Título del documento</translation>
    </message>
    <message>
        <source>撤销标注</source>
        <translation>Deshacer anotación</translation>
    </message>
    <message>
        <source>重做标注</source>
        <translation>Rehacer anotación</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>预览…</source>
        <translation>Vista previa…</translation>
    </message>
    <message>
        <source>PDF 文档…</source>
        <translation>Documento PDF…</translation>
    </message>
    <message>
        <source>Word 文档…</source>
        <translation>Documento de Word…</translation>
    </message>
    <message>
        <source>PowerPoint 演示文稿…</source>
        <translation>Presentación de PowerPoint…</translation>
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
        <translation>Paquete SCORM 1.2…</translation>
    </message>
    <message>
        <source>JSON…</source>
        <translation>JSON…</translation>
    </message>
    <message>
        <source>收起步骤列表</source>
        <translation>Ocultar lista de pasos</translation>
    </message>
    <message>
        <source>步骤</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <source>撤销步骤操作</source>
        <translation>Deshacer cambio de paso</translation>
    </message>
    <message>
        <source>重做步骤操作</source>
        <translation>Rehacer cambio de paso</translation>
    </message>
    <message>
        <source>添加步骤</source>
        <translation>Añadir paso</translation>
    </message>
    <message>
        <source>文字步骤</source>
        <translation>Paso de texto</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Consejo</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>粘贴剪贴板里的图片</source>
        <translation>Pegar imagen del portapapeles</translation>
    </message>
    <message>
        <source>从其他指南导入…</source>
        <translation>Importar de otra guía…</translation>
    </message>
    <message>
        <source>选择图片文件…</source>
        <translation>Elegir archivo de imagen…</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Elegir imagen</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>这是一个文字步骤：在下面填写标题和说明即可。</source>
        <translation>Es un paso de texto: rellena el título y la descripción abajo.</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>适应窗口</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>标题与说明</source>
        <translation>Título y descripción</translation>
    </message>
    <message>
        <source>收起标题与说明</source>
        <translation>Ocultar título y descripción</translation>
    </message>
    <message>
        <source>步骤标题，例如：点击「保存」按钮</source>
        <translation>Título del paso, por ejemplo: Haz clic en «Guardar»</translation>
    </message>
    <message>
        <source>加粗</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>删除线</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>无序列表</source>
        <translation>Lista con viñetas</translation>
    </message>
    <message>
        <source>有序列表</source>
        <translation>Lista numerada</translation>
    </message>
    <message>
        <source>插入链接</source>
        <translation>Insertar enlace</translation>
    </message>
    <message>
        <source>文字颜色</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>背景色</source>
        <translation>Color de resaltado</translation>
    </message>
    <message>
        <source>清除格式</source>
        <translation>Borrar formato</translation>
    </message>
    <message>
        <source>添加说明（可选）：这一步为什么这样做、要注意什么……</source>
        <translation>Añade una descripción (opcional): por qué este paso, qué tener en cuenta…</translation>
    </message>
    <message>
        <source>标注</source>
        <translation>Anotar</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>重置点击标记</source>
        <translation>Restablecer marca de clic</translation>
    </message>
    <message>
        <source>打码应用到所有步骤</source>
        <translation>Aplicar máscaras a todos los pasos</translation>
    </message>
    <message>
        <source>先在当前步骤上用「马赛克」框住要遮住的内容，再点这里：其它步骤的同一位置也会被打码。</source>
        <translation>Primero enmarca con «Mosaico» lo que quieras ocultar en el paso actual y luego haz clic aquí: el mismo lugar se ocultará en los demás pasos.</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Error al exportar</translation>
    </message>
    <message>
        <source>没有可导出的步骤（全部被隐藏了）</source>
        <translation>No hay pasos que exportar (todos están ocultos)</translation>
    </message>
    <message>
        <source>正在导出…</source>
        <translation>Exportando…</translation>
    </message>
    <message>
        <source>已导出：%1</source>
        <translation>Exportado: %1</translation>
    </message>
    <message>
        <source>无法打开操作指南：%1</source>
        <translation>No se puede abrir la guía: %1</translation>
    </message>
    <message>
        <source>没有可预览的步骤（全部被隐藏了）</source>
        <translation>No hay pasos que previsualizar (todos están ocultos)</translation>
    </message>
    <message>
        <source>导出时放在第一页，不占步骤序号</source>
        <translation>Primera página al exportar, sin número de paso</translation>
    </message>
    <message>
        <source>导出时加一页封面</source>
        <translation>Añadir portada al exportar</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>副标题</source>
        <translation>Subtítulo</translation>
    </message>
    <message>
        <source>例如：新员工入职操作手册</source>
        <translation>Por ejemplo: Manual de bienvenida</translation>
    </message>
    <message>
        <source>作者 / 部门</source>
        <translation>Autor / departamento</translation>
    </message>
    <message>
        <source>可选</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>例如：2026-10-21（留空用创建日期）</source>
        <translation>2026-10-21 (vacío: creación)</translation>
    </message>
    <message>
        <source>强调色</source>
        <translation>Color de acento</translation>
    </message>
    <message>
        <source>徽标</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>选择徽标…</source>
        <translation>Elegir logotipo…</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>选择徽标</source>
        <translation>Elegir logotipo</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.webp *.bmp)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.webp *.bmp)</translation>
    </message>
    <message>
        <source>无法保存徽标：%1</source>
        <translation>No se puede guardar el logotipo: %1</translation>
    </message>
    <message>
        <source>无徽标</source>
        <translation>Sin logotipo</translation>
    </message>
    <message>
        <source>无法保存裁剪后的图片，已撤销裁剪：%1</source>
        <translation>No se pudo guardar la imagen recortada, así que se deshizo el recorte: %1</translation>
    </message>
    <message>
        <source>块标题（留空显示「提示 / 警告 / 备注」）</source>
        <translation>Título del bloque (vacío muestra «Consejo / Advertencia / Nota»)</translation>
    </message>
    <message>
        <source>块内容：补充说明（可选）</source>
        <translation>Texto del bloque: más detalles (opcional)</translation>
    </message>
    <message>
        <source>链接地址（只支持 http / https）</source>
        <translation>Dirección del enlace (solo http / https)</translation>
    </message>
    <message>
        <source>链接只支持 http 或 https 地址</source>
        <translation>Los enlaces deben ser direcciones http o https</translation>
    </message>
    <message>
        <source>撤销输入</source>
        <translation>Deshacer escritura</translation>
    </message>
    <message>
        <source>重做输入</source>
        <translation>Rehacer escritura</translation>
    </message>
    <message>
        <source>展开标题与说明</source>
        <translation>Mostrar título y descripción</translation>
    </message>
    <message>
        <source>封面未启用 · 导出时不含这一页</source>
        <translation>Portada desactivada · no se exporta</translation>
    </message>
    <message>
        <source>在下方填写内容</source>
        <translation>Rellena el contenido abajo</translation>
    </message>
    <message>
        <source>在下方填写标题和说明</source>
        <translation>Rellena el título y la descripción abajo</translation>
    </message>
    <message>
        <source>已隐藏 · 导出时跳过</source>
        <translation>Oculto · se omite al exportar</translation>
    </message>
    <message numerus="yes">
        <source>%n 步</source>
        <translation>
            <numerusform>%n paso</numerusform>
            <numerusform>%n pasos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共 %n 步</source>
        <translation>
            <numerusform>%n paso</numerusform>
            <numerusform>%n pasos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dravik::ui::StepImportDialog</name>
    <message>
        <source>从其他指南导入步骤</source>
        <translation>Importar pasos de otra guía</translation>
    </message>
    <message>
        <source>选择文件夹…</source>
        <translation>Elegir carpeta…</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>全不选</source>
        <translation>No seleccionar nada</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>选择一份操作指南的文件夹</source>
        <translation>Elige la carpeta de una guía</translation>
    </message>
    <message>
        <source>这个文件夹里没有操作指南（缺少 doc.json）</source>
        <translation>Esta carpeta no contiene ninguna guía (falta doc.json)</translation>
    </message>
    <message>
        <source>还没有其他的操作指南。可以点「选择文件夹…」指定一份。</source>
        <translation>Aún no hay otras guías. Haz clic en «Elegir carpeta…» para indicar una.</translation>
    </message>
    <message>
        <source>读不出这份操作指南</source>
        <translation>No se puede leer esta guía</translation>
    </message>
    <message>
        <source>（无标题）</source>
        <translation>(Sin título)</translation>
    </message>
    <message numerus="yes">
        <source>%1（%n 步）</source>
        <translation>
            <numerusform>%1 (%n paso)</numerusform>
            <numerusform>%1 (%n pasos)</numerusform>
        </translation>
    </message>
    <message>
        <source>[提示块] %1</source>
        <translation>[Recuadro] %1</translation>
    </message>
    <message>
        <source>[文字] %1</source>
        <translation>[Texto] %1</translation>
    </message>
</context>
<context>
    <name>dravik::ui::StepListView</name>
    <message>
        <source>在文档中显示</source>
        <translation>Mostrar en el documento</translation>
    </message>
    <message>
        <source>在文档中隐藏</source>
        <translation>Ocultar en el documento</translation>
    </message>
    <message>
        <source>提升为顶层步骤</source>
        <translation>Convertir en paso principal</translation>
    </message>
    <message>
        <source>设为子步骤</source>
        <translation>Convertir en subpaso</translation>
    </message>
    <message>
        <source>复制步骤</source>
        <translation>Duplicar paso</translation>
    </message>
    <message>
        <source>在下方插入文字步骤</source>
        <translation>Insertar paso de texto debajo</translation>
    </message>
    <message>
        <source>普通文字步骤</source>
        <translation>Paso de texto simple</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Consejo</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>在下方插入提示块</source>
        <translation>Insertar recuadro debajo</translation>
    </message>
    <message>
        <source>块类型</source>
        <translation>Tipo de bloque</translation>
    </message>
    <message>
        <source>删除步骤</source>
        <translation>Eliminar paso</translation>
    </message>
</context>
<context>
    <name>dravik::ui::StepPreviewWindow</name>
    <message>
        <source>预览 - %1</source>
        <translation>Vista previa - %1</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>返回编辑</source>
        <translation>Volver a editar</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>PDF 文档…</source>
        <translation>Documento PDF…</translation>
    </message>
    <message>
        <source>Word 文档…</source>
        <translation>Documento de Word…</translation>
    </message>
    <message>
        <source>PowerPoint 演示文稿…</source>
        <translation>Presentación de PowerPoint…</translation>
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
        <translation>Paquete SCORM 1.2…</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Listo</translation>
    </message>
    <message numerus="yes">
        <source>已忽略 %n 次点击（拖拽 / 所选应用之外 / 暂停期间）</source>
        <translation>
            <numerusform>%n clic ignorado (arrastres, fuera de la aplicación elegida o en pausa)</numerusform>
            <numerusform>%n clics ignorados (arrastres, fuera de la aplicación elegida o en pausa)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已暂停 · %n 步</source>
        <translation>
            <numerusform>En pausa · %n paso</numerusform>
            <numerusform>En pausa · %n pasos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已记录 %n 步</source>
        <translation>
            <numerusform>%n paso grabado</numerusform>
            <numerusform>%n pasos grabados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>丢弃已记录的 %n 个步骤？无法恢复。</source>
        <translation>
            <numerusform>¿Descartar el paso grabado? No se puede deshacer.</numerusform>
            <numerusform>¿Descartar los %n pasos grabados? No se puede deshacer.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dravik::ui::ThicknessCapsule</name>
    <message>
        <source>线宽（悬停滚轮调整）</source>
        <translation>Grosor de línea (usa la rueda encima para cambiarlo)</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ToolbarConfigDialog</name>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ToolbarLayoutEditor</name>
    <message>
        <source>按住工具拖动：在工具栏内松手 = 调整位置；拖进下方「待选工具」= 收起；拖回工具栏 = 显示。单击也可切换。收起的工具会放在截图工具栏末尾的展开箭头里。</source>
        <translation>Arrastra una herramienta: suéltala en la barra para moverla, en «Herramientas ocultas» para ocultarla o de nuevo en la barra para mostrarla. Un clic también la cambia. Las herramientas ocultas están tras la flecha al final de la barra.</translation>
    </message>
    <message>
        <source>工具栏配置</source>
        <translation>Personalizar barra de herramientas</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>待选工具（拖到这里 = 收起）</source>
        <translation>Herramientas ocultas (suelta aquí para ocultar)</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ToolbarWidget</name>
    <message>
        <source>配置工具栏</source>
        <translation>Personalizar barra de herramientas</translation>
    </message>
    <message>
        <source>展开收起的工具</source>
        <translation>Mostrar herramientas ocultas</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>马克笔</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>橡皮</source>
        <translation>Goma</translation>
    </message>
    <message>
        <source>智能擦除</source>
        <translation>Borrador mágico</translation>
    </message>
    <message>
        <source>聚光灯</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>水印</source>
        <translation>Marca de agua</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>OCR</source>
        <translation>Reconocer texto</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>长截图</source>
        <translation>Captura larga</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>dravik::ui::VideoCanvas</name>
    <message>
        <source>加载中…</source>
        <translation>Cargando…</translation>
    </message>
</context>
<context>
    <name>dravik::ui::VideoEditWindow</name>
    <message>
        <source>基础</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>手型</source>
        <translation>Mano</translation>
    </message>
    <message>
        <source>填充箭头</source>
        <translation>Flecha rellena</translation>
    </message>
    <message>
        <source>线性箭头</source>
        <translation>Flecha hueca</translation>
    </message>
    <message>
        <source>视频编辑</source>
        <translation>Editor de vídeo</translation>
    </message>
    <message>
        <source>展开侧边栏</source>
        <translation>Mostrar barra lateral</translation>
    </message>
    <message>
        <source>原始</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>跟随视频的比例</source>
        <translation>Sigue la proporción del vídeo</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>收起侧边栏</source>
        <translation>Ocultar barra lateral</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>分割</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>删除片段</source>
        <translation>Eliminar clip</translation>
    </message>
    <message>
        <source>循环播放</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>系统声音</source>
        <translation>Sonido del sistema</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>缩小时间轴</source>
        <translation>Alejar línea de tiempo</translation>
    </message>
    <message>
        <source>放大时间轴</source>
        <translation>Acercar línea de tiempo</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>播放 / 暂停</source>
        <translation>Reproducir / pausa</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>作用于当前轨道</source>
        <translation>Actúa sobre la pista actual</translation>
    </message>
    <message>
        <source>去掉分界（并进相邻片段）</source>
        <translation>Quitar el corte (une el clip vecino)</translation>
    </message>
    <message>
        <source>请先加载视频</source>
        <translation>Carga un vídeo primero</translation>
    </message>
    <message>
        <source>播放头此刻在被删片段上（这里已无素材），请移到要分割的片段里</source>
        <translation>El cabezal está sobre un clip eliminado (aquí ya no hay nada); muévelo dentro del clip que quieras dividir</translation>
    </message>
    <message>
        <source>这一段太短了，不能再分</source>
        <translation>Este clip es demasiado corto para dividirlo</translation>
    </message>
    <message>
        <source>播放头离片段边缘太近：两端各留 %1ms 以上才能分割</source>
        <translation>El cabezal está demasiado cerca del borde: deja más de %1 ms a cada lado</translation>
    </message>
    <message>
        <source>这段录制里没有这条轨道</source>
        <translation>Esta grabación no tiene esa pista</translation>
    </message>
    <message>
        <source>播放头此刻在被删片段上（这里已无素材），请移到要分割的位置</source>
        <translation>El cabezal está sobre un clip eliminado (aquí ya no hay nada); muévelo adonde quieras dividir</translation>
    </message>
    <message>
        <source>播放头离分界太近：两端各留 %1ms 以上才能分割</source>
        <translation>El cabezal está demasiado cerca de un corte: deja más de %1 ms a cada lado</translation>
    </message>
    <message>
        <source>导出为 MP4 视频…</source>
        <translation>Exportar como vídeo MP4…</translation>
    </message>
    <message>
        <source>导出为 GIF 动图…</source>
        <translation>Exportar como GIF…</translation>
    </message>
    <message>
        <source>导出并生成分享链接…</source>
        <translation>Exportar y crear enlace para compartir…</translation>
    </message>
    <message>
        <source>保存为 .dravik 工程…</source>
        <translation>Guardar como proyecto .dravik…</translation>
    </message>
    <message>
        <source>原画直存 · %1MB · 秒级</source>
        <translation>Flujo original · %1 MB · segundos</translation>
    </message>
    <message>
        <source>%1Mbps · %2MB · 约%3s</source>
        <translation>%1 Mbps · %2 MB · unos %3 s</translation>
    </message>
    <message>
        <source>当前有叠加 / 缩放 / 背景 / 剪辑等需烧录的效果：高 = 按最高码率重编码，放大缩小也清晰；关掉这些效果则可原画直存（零损失 · 秒级）</source>
        <translation>Hay efectos que se deben incrustar (superposiciones, zoom, fondo, cortes): «Alta» recodifica a la máxima tasa de bits, nítido incluso con zoom. Sin esos efectos se guarda el flujo original (sin pérdida, en segundos).</translation>
    </message>
    <message>
        <source>无烧录效果：选「高」= 原画直存，与预览 / 源文件完全一致，零损失、秒级完成</source>
        <translation>Nada que incrustar: «Alta» guarda el flujo original, idéntico a la vista previa y al origen, sin pérdida y en segundos</translation>
    </message>
    <message>
        <source>声音</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>视频质量</source>
        <translation>Calidad de vídeo</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>开始导出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>导出 GIF</source>
        <translation>Exportar GIF</translation>
    </message>
    <message>
        <source>导出视频</source>
        <translation>Exportar vídeo</translation>
    </message>
    <message>
        <source>GIF 动图 (*.gif)</source>
        <translation>Animación GIF (*.gif)</translation>
    </message>
    <message>
        <source>MP4 视频 (*.mp4)</source>
        <translation>Vídeo MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Error al exportar</translation>
    </message>
    <message>
        <source>正在导出…（Esc 取消）</source>
        <translation>Exportando… (Esc cancela)</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>光标</source>
        <translation>Puntero</translation>
    </message>
    <message>
        <source>录制时的鼠标指针与点击效果</source>
        <translation>El puntero y los clics de la grabación</translation>
    </message>
    <message>
        <source>这段视频没有鼠标记录（用「录制并编辑」录制才会记录光标、点击和按键）。</source>
        <translation>Este vídeo no tiene pista de ratón (graba con «Grabar y editar» para guardar puntero, clics y teclas).</translation>
    </message>
    <message>
        <source>显示光标</source>
        <translation>Mostrar puntero</translation>
    </message>
    <message>
        <source>点击效果</source>
        <translation>Efecto de clic</translation>
    </message>
    <message>
        <source>显示轨迹</source>
        <translation>Mostrar estela</translation>
    </message>
    <message>
        <source>静止时隐藏</source>
        <translation>Ocultar en reposo</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>原色</source>
        <translation>Color original</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>更多设置</source>
        <translation>Más ajustes</translation>
    </message>
    <message>
        <source>行为</source>
        <translation>Comportamiento</translation>
    </message>
    <message>
        <source>平滑</source>
        <translation>Suavizado</translation>
    </message>
    <message>
        <source>点击弹跳</source>
        <translation>Rebote al hacer clic</translation>
    </message>
    <message>
        <source>残影</source>
        <translation>Estela</translation>
    </message>
    <message>
        <source>边缘模糊</source>
        <translation>Desenfoque de bordes</translation>
    </message>
    <message>
        <source>弹跳时长</source>
        <translation>Duración del rebote</translation>
    </message>
    <message>
        <source>点击颜色</source>
        <translation>Color del clic</translation>
    </message>
    <message>
        <source>点击涟漪</source>
        <translation>Onda del clic</translation>
    </message>
    <message>
        <source>线宽</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>按键</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>把按下的快捷键显示在画面上</source>
        <translation>Muestra en el vídeo los atajos pulsados</translation>
    </message>
    <message>
        <source>这段视频没有按键记录，这里的设置不会生效。画面里已有的按键是「快速录制」时直接录进去的，无法再调整；想在这里调整按键，请用「录制并编辑」录制（需要「输入监控」权限，并保持「按键效果」打开）。</source>
        <translation>Este vídeo no tiene pista de teclas, así que estos ajustes no tienen efecto. Las teclas visibles se incrustaron con «Grabación rápida» y no se pueden cambiar; para ajustarlas aquí, graba con «Grabar y editar» (requiere supervisión de entrada y «Teclas en pantalla» activado).</translation>
    </message>
    <message>
        <source>显示按键</source>
        <translation>Mostrar teclas</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>左下</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>下中</source>
        <translation>Abajo en el centro</translation>
    </message>
    <message>
        <source>右下</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>也可以直接在预览里拖动按键。</source>
        <translation>También puedes arrastrar las teclas en la vista previa.</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>自由位置</source>
        <translation>Posición libre</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>点击处自动放大，镜头跟随光标</source>
        <translation>Acerca donde haces clic y sigue al puntero</translation>
    </message>
    <message>
        <source>这段视频没有鼠标记录，没法自动分析。可以在时间轴「缩放」轨道上拖动，手动添加缩放段。</source>
        <translation>Este vídeo no tiene pista de ratón y no se puede analizar. Arrastra en la pista «Zoom» de la línea de tiempo para añadir tramos a mano.</translation>
    </message>
    <message>
        <source>智能缩放</source>
        <translation>Zoom inteligente</translation>
    </message>
    <message>
        <source>强度</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>轻</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>约 1.25 倍</source>
        <translation>Unas 1,25×</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>约 1.5 倍</source>
        <translation>Unas 1,5×</translation>
    </message>
    <message>
        <source>强</source>
        <translation>Fuerte</translation>
    </message>
    <message>
        <source>约 2 倍</source>
        <translation>Unas 2×</translation>
    </message>
    <message>
        <source>重新分析</source>
        <translation>Volver a analizar</translation>
    </message>
    <message>
        <source>添加一段</source>
        <translation>Añadir tramo</translation>
    </message>
    <message>
        <source>选中的缩放段</source>
        <translation>Tramo de zoom seleccionado</translation>
    </message>
    <message>
        <source>%1 – %2（%3 秒）</source>
        <translation>%1 – %2 (%3 s)</translation>
    </message>
    <message>
        <source>倍数</source>
        <translation>Nivel de zoom</translation>
    </message>
    <message>
        <source>在预览里拖动蓝色虚线框，可以调整放大的位置。</source>
        <translation>Arrastra el marco azul discontinuo en la vista previa para mover la zona ampliada.</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>共 %1 段。点时间轴上的紫色块可以单独调整。</source>
        <translation>%1 tramos. Haz clic en un bloque morado de la línea de tiempo para ajustarlo.</translation>
    </message>
    <message>
        <source>聚焦时长</source>
        <translation>Duración del enfoque</translation>
    </message>
    <message>
        <source>清除全部缩放段</source>
        <translation>Borrar todos los tramos de zoom</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>把摄像头画面合成成画中画</source>
        <translation>Superpone la imagen de la cámara en el vídeo</translation>
    </message>
    <message>
        <source>这段录制里没有摄像头画面。录制并编辑时在面板里打开「摄像头」，就会单独录下来；也可以现在选一段视频，合成成画中画。</source>
        <translation>Esta grabación no tiene imagen de cámara. Activa «Cámara» en el panel al usar «Grabar y editar» para grabarla aparte, o elige ahora un vídeo para superponerlo.</translation>
    </message>
    <message>
        <source>选择摄像头视频…</source>
        <translation>Elegir vídeo de cámara…</translation>
    </message>
    <message>
        <source>选择摄像头视频</source>
        <translation>Elegir vídeo de cámara</translation>
    </message>
    <message>
        <source>视频 (*.mp4 *.mov *.m4v)</source>
        <translation>Vídeos (*.mp4 *.mov *.m4v)</translation>
    </message>
    <message>
        <source>无法读取这段视频</source>
        <translation>No se puede leer este vídeo</translation>
    </message>
    <message>
        <source>显示摄像头（总开关）</source>
        <translation>Mostrar cámara (interruptor general)</translation>
    </message>
    <message>
        <source>显示摄像头</source>
        <translation>Mostrar cámara</translation>
    </message>
    <message>
        <source>此片段显示摄像头</source>
        <translation>Cámara en este clip</translation>
    </message>
    <message>
        <source>应用到所有片段</source>
        <translation>Aplicar a todos los clips</translation>
    </message>
    <message>
        <source>想让摄像头在不同时间段有不同的位置：在时间轴「摄像头」轨道上点「分割」，再分别设置每一段。</source>
        <translation>Para colocar la cámara de forma distinta según el momento, haz clic en «Dividir» en la pista «Cámara» y ajusta cada parte.</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Redondeado</translation>
    </message>
    <message>
        <source>也可以直接在预览里拖动摄像头。</source>
        <translation>También puedes arrastrar la cámara en la vista previa.</translation>
    </message>
    <message>
        <source>镜像</source>
        <translation>Espejo</translation>
    </message>
    <message>
        <source>阴影</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>系统声音与麦克风可以按时间段分别开关</source>
        <translation>El sonido del sistema y el micrófono se activan por tramos</translation>
    </message>
    <message>
        <source>这段录制里没有声音。录制时在面板里打开「系统声音」或「麦克风」，成片里就会带上对应的音轨。</source>
        <translation>Esta grabación no tiene sonido. Activa «Sonido del sistema» o «Micrófono» en el panel al grabar para incluir esas pistas.</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>此片段有声音</source>
        <translation>Sonido en este clip</translation>
    </message>
    <message>
        <source>在时间轴「%1」轨道上点「分割」，就能把它按时间段分别开关。</source>
        <translation>Haz clic en «Dividir» en la pista «%1» de la línea de tiempo para activarla por tramos.</translation>
    </message>
    <message>
        <source>隐藏</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>开</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>关</source>
        <translation>No</translation>
    </message>
    <message>
        <source>保存录制工程</source>
        <translation>Guardar proyecto de grabación</translation>
    </message>
    <message>
        <source>Dravik 录制 (*.dravik)</source>
        <translation>Grabación de Dravik (*.dravik)</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>No se pudo guardar</translation>
    </message>
    <message>
        <source>左上</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>上中</source>
        <translation>Arriba en el centro</translation>
    </message>
    <message>
        <source>右上</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>左中</source>
        <translation>En medio a la izquierda</translation>
    </message>
    <message>
        <source>右中</source>
        <translation>En medio a la derecha</translation>
    </message>
    <message>
        <source>低 · 省空间</source>
        <translation>Baja · archivo pequeño</translation>
    </message>
    <message>
        <source>中 · 推荐</source>
        <translation>Media · recomendada</translation>
    </message>
    <message>
        <source>高 · 超高清</source>
        <translation>Alta · máxima calidad</translation>
    </message>
    <message>
        <source>片段 %1 / %2 · %3 – %4</source>
        <translation>Clip %1 / %2 · %3 – %4</translation>
    </message>
    <message>
        <source>撤销：%1</source>
        <translation>Deshacer: %1</translation>
    </message>
    <message>
        <source>重做：%1</source>
        <translation>Rehacer: %1</translation>
    </message>
    <message>
        <source>片段边界</source>
        <translation>Bordes del clip</translation>
    </message>
    <message>
        <source>缩放范围</source>
        <translation>Rango de zoom</translation>
    </message>
    <message>
        <source>添加缩放</source>
        <translation>Añadir zoom</translation>
    </message>
    <message>
        <source>轨道分界</source>
        <translation>Límite de pista</translation>
    </message>
    <message>
        <source>移动摄像头</source>
        <translation>Mover cámara</translation>
    </message>
    <message>
        <source>缩放焦点</source>
        <translation>Foco del zoom</translation>
    </message>
    <message>
        <source>摄像头设置</source>
        <translation>Ajustes de cámara</translation>
    </message>
    <message>
        <source>摄像头开关</source>
        <translation>Cámara activada/desactivada</translation>
    </message>
    <message>
        <source>应用到全部</source>
        <translation>Aplicar a todo</translation>
    </message>
    <message>
        <source>摄像头片段</source>
        <translation>Segmento de cámara</translation>
    </message>
    <message>
        <source>声音片段</source>
        <translation>Segmento de sonido</translation>
    </message>
    <message>
        <source>声音开关</source>
        <translation>Sonido activado/desactivado</translation>
    </message>
    <message>
        <source>智能缩放开关</source>
        <translation>Zoom inteligente activado/desactivado</translation>
    </message>
    <message>
        <source>缩放强度</source>
        <translation>Intensidad del zoom</translation>
    </message>
    <message>
        <source>缩放倍数</source>
        <translation>Factor de zoom</translation>
    </message>
    <message>
        <source>清除缩放</source>
        <translation>Borrar zooms</translation>
    </message>
    <message>
        <source>自动缩放</source>
        <translation>Zoom automático</translation>
    </message>
    <message>
        <source>删除缩放</source>
        <translation>Eliminar zoom</translation>
    </message>
    <message>
        <source>合并</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>已撤销：%1</source>
        <translation>Deshecho: %1</translation>
    </message>
    <message>
        <source>已重做：%1</source>
        <translation>Rehecho: %1</translation>
    </message>
    <message>
        <source>录制里的视频无法打开：%1</source>
        <translation>No se puede abrir el vídeo de la grabación: %1</translation>
    </message>
    <message>
        <source>指针记录已损坏，读不出来：光标效果和自动缩放已略去。</source>
        <translation>La pista del puntero está dañada y no se puede leer: se omiten los efectos del cursor y el zoom automático.</translation>
    </message>
    <message numerus="yes">
        <source>指针记录中有 %n 行已损坏并被略去：光标效果和自动缩放可能不完整。</source>
        <translation>
            <numerusform>%n línea de la pista del puntero estaba dañada y se omitió: los efectos del cursor y el zoom automático pueden estar incompletos.</numerusform>
            <numerusform>%n líneas de la pista del puntero estaban dañadas y se omitieron: los efectos del cursor y el zoom automático pueden estar incompletos.</numerusform>
        </translation>
    </message>
    <message>
        <source>按键记录已损坏，读不出来：按键显示已略去。</source>
        <translation>La pista de teclas está dañada y no se puede leer: se omite la visualización de teclas.</translation>
    </message>
    <message numerus="yes">
        <source>按键记录中有 %n 行已损坏并被略去：按键显示可能不完整。</source>
        <translation>
            <numerusform>%n línea de la pista de teclas estaba dañada y se omitió: la visualización de teclas puede estar incompleta.</numerusform>
            <numerusform>%n líneas de la pista de teclas estaban dañadas y se omitieron: la visualización de teclas puede estar incompleta.</numerusform>
        </translation>
    </message>
    <message>
        <source>视频本身可以照常编辑和导出。</source>
        <translation>El vídeo en sí se puede editar y exportar como siempre.</translation>
    </message>
    <message>
        <source>正在保存工程，保存完成后窗口会关闭…（Esc 取消）</source>
        <translation>Guardando el proyecto; la ventana se cerrará al terminar… (Esc cancela)</translation>
    </message>
    <message>
        <source>正在导出，请等导出完成后再保存工程。</source>
        <translation>Hay una exportación en curso: guarde el proyecto cuando termine.</translation>
    </message>
    <message>
        <source>正在保存工程…（Esc 取消）</source>
        <translation>Guardando el proyecto… (Esc cancela)</translation>
    </message>
    <message>
        <source>正在保存工程，请等保存完成后再试。</source>
        <translation>Se está guardando el proyecto: vuelva a intentarlo cuando termine.</translation>
    </message>
    <message>
        <source>工程已保存</source>
        <translation>Proyecto guardado</translation>
    </message>
    <message>
        <source>工程没有保存到「%1」：%2
请换一个文件夹或文件名再试；如果磁盘已满，请先腾出空间。</source>
        <translation>El proyecto no se guardó en «%1»: %2
Pruebe con otra carpeta u otro nombre de archivo; si el disco está lleno, libere espacio primero.</translation>
    </message>
    <message>
        <source>视频文件「%1」从 %2 起已损坏，之后的画面读不出来：时间轴到 %2 为止，可以照常编辑和导出这之前的部分。录制被中断、复制或下载没有完成的文件常会这样。如果还有原文件，请重新复制一份再打开。</source>
        <translation>El archivo de vídeo «%1» está dañado a partir de %2: después no se puede leer ninguna imagen. La línea de tiempo termina en %2 y todo lo anterior se puede editar y exportar como siempre. Suele pasar cuando una grabación se interrumpió o una copia o descarga no terminó. Si aún tienes el original, vuelve a copiarlo y abre la nueva copia.</translation>
    </message>
</context>
<context>
    <name>dravik::ui::VideoTimeline</name>
    <message>
        <source>视频</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>在此处拖动添加缩放段，或在左侧「缩放」里自动分析</source>
        <translation>Arrastra aquí para añadir un tramo de zoom o analiza automáticamente en «Zoom» a la izquierda</translation>
    </message>
</context>
<context>
    <name>dravik::ui::WelcomeWindow</name>
    <message>
        <source>欢迎使用 Dravik</source>
        <translation>Te damos la bienvenida a Dravik</translation>
    </message>
    <message>
        <source>极速桌面截屏工具</source>
        <translation>Capturas de pantalla rápidas</translation>
    </message>
    <message>
        <source>开始使用</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Dravik 常驻在系统托盘，点击图标即可截图</source>
        <translation>Dravik vive en la bandeja del sistema; haz clic en su icono para capturar</translation>
    </message>
    <message>
        <source>操作手册</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>随时截图</source>
        <translation>Captura cuando quieras</translation>
    </message>
    <message>
        <source>按下快捷键，截取屏幕任意区域</source>
        <translation>Pulsa el atajo y captura cualquier área</translation>
    </message>
    <message>
        <source>丰富标注</source>
        <translation>Anotaciones completas</translation>
    </message>
    <message>
        <source>矩形 · 箭头 · 画笔 · 文字 · 马赛克 · 序号 · 聚光灯 · 放大镜 · 水印</source>
        <translation>Rectángulo · flecha · lápiz · texto · mosaico · números · foco · lupa · marca de agua</translation>
    </message>
    <message>
        <source>贴图到桌面</source>
        <translation>Fijar en el escritorio</translation>
    </message>
    <message>
        <source>把截图钉在屏幕上，对照查看</source>
        <translation>Mantén una captura en pantalla para comparar</translation>
    </message>
    <message>
        <source>历史回溯</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>随时翻回之前的截图</source>
        <translation>Vuelve a capturas anteriores cuando quieras</translation>
    </message>
    <message>
        <source>长截图</source>
        <translation>Captura con desplazamiento</translation>
    </message>
    <message>
        <source>滚动截屏，自动拼成一张长图</source>
        <translation>Desplaza y une todo en una imagen larga</translation>
    </message>
    <message>
        <source>录屏 / GIF</source>
        <translation>Grabación / GIF</translation>
    </message>
    <message>
        <source>录制屏幕任意区域，一键导出</source>
        <translation>Graba cualquier área y expórtala con un clic</translation>
    </message>
    <message>
        <source>图片编辑</source>
        <translation>Editor de imágenes</translation>
    </message>
    <message>
        <source>智能擦除 · 丰富背景 · 图片拼接</source>
        <translation>Borrado inteligente · fondos · unión de imágenes</translation>
    </message>
    <message>
        <source>视频编辑</source>
        <translation>Editor de vídeo</translation>
    </message>
    <message>
        <source>背景 · 光标 · 摄像头 · 按键显示 · 自定义缩放</source>
        <translation>Fondos · puntero · cámara · teclas · zoom personalizado</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>上一张</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下一张</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>开启权限，Dravik 才能正常工作</source>
        <translation>Concede los permisos para que Dravik funcione</translation>
    </message>
    <message>
        <source>屏幕录制</source>
        <translation>Grabación de pantalla</translation>
    </message>
    <message>
        <source>截图和录屏必需，授权后重启 Dravik 生效</source>
        <translation>Necesario para capturas y grabaciones; reinicia Dravik después de concederlo</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>Accesibilidad</translation>
    </message>
    <message>
        <source>截图时识别窗口里的按钮 / 输入框</source>
        <translation>Detecta botones y campos al capturar</translation>
    </message>
    <message>
        <source>输入监控</source>
        <translation>Supervisión de entrada</translation>
    </message>
    <message>
        <source>录屏时显示点击和按键效果</source>
        <translation>Muestra clics y teclas durante la grabación</translation>
    </message>
    <message>
        <source>麦克风、摄像头：在录屏面板里点开启时，才会询问。</source>
        <translation>El micrófono y la cámara se piden al activarlos en el panel de grabación.</translation>
    </message>
    <message>
        <source>✓ 已授权</source>
        <translation>✓ Permitido</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>去系统设置</source>
        <translation>Abrir la configuración del sistema</translation>
    </message>
    <message>
        <source>不可用</source>
        <translation>No funciona</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>在「设置 › 快捷键」中换一个组合；被其他程序占用的组合在那个程序放开后自动恢复。</source>
        <translation>Elige otra combinación en Ajustes › Atajos. Una combinación que usa otro programa vuelve a funcionar sola en cuanto ese programa la libera.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>依次应用 system / zh / en，打印 app 与 Qt 自带翻译的结果后退出（诊断用）。</source>
        <translation>Aplica cada idioma por turno, muestra la traducción de un texto por el programa y por Qt y sale (diagnóstico).</translation>
    </message>
    <message>
        <source>Dravik 截图 / 标注 / 贴图工具</source>
        <translation>Dravik: capturar, anotar y fijar</translation>
    </message>
    <message>
        <source>长截图截本应用自己的窗口：开一个自滚动窗口当目标，滚动后预览 / 成品必须包含滚动后的画面。</source>
        <translation>Captura con desplazamiento de una ventana propia: abre una ventana que se desplaza sola; la vista previa y el resultado deben incluir lo desplazado.</translation>
    </message>
    <message>
        <source>长截图截真实的截图历史页：滚动后预览 / 成品必须包含滚动后的画面。</source>
        <translation>Captura con desplazamiento del historial real: la vista previa y el resultado deben incluir lo desplazado.</translation>
    </message>
    <message>
        <source>打开设置窗口，1.2 秒后把窗口服务器合成的窗口存成 PNG 并退出（诊断用）。</source>
        <translation>Abre los ajustes, guarda la ventana compuesta como PNG tras 1,2 s y sale (diagnóstico).</translation>
    </message>
    <message>
        <source>打开欢迎页，1.2 秒后存成 PNG 并退出（诊断 / 界面目视检查用）。</source>
        <translation>Abre la ventana de bienvenida, la guarda como PNG tras 1,2 s y sale (diagnóstico y revisión visual).</translation>
    </message>
    <message>
        <source>用合成图代替系统抓屏（无需屏幕录制权限，排查界面问题用）。</source>
        <translation>Usa una imagen sintética en lugar de la pantalla (sin permiso de grabación; para depurar la interfaz).</translation>
    </message>
    <message>
        <source>录屏端到端自检：选区 → 录制面板 → 开始 → 停止 → 校验成品。</source>
        <translation>Autoprueba de grabación: selección → panel → iniciar → detener → comprobar el resultado.</translation>
    </message>
    <message>
        <source>录屏自检模式 quick|gif|edit。</source>
        <translation>Modo de la autoprueba de grabación: quick|gif|edit.</translation>
    </message>
    <message>
        <source>启动后 N 毫秒自动退出（冒烟测试用）。</source>
        <translation>Sale N milisegundos después de iniciar (pruebas rápidas).</translation>
    </message>
    <message>
        <source>启动后直接打开设置窗口。</source>
        <translation>Abre los ajustes al iniciar.</translation>
    </message>
    <message>
        <source>启动后直接打开截图历史页。</source>
        <translation>Abre el historial de capturas al iniciar.</translation>
    </message>
    <message>
        <source>启动后立即发起一次截图。</source>
        <translation>Inicia una captura nada más arrancar.</translation>
    </message>
    <message>
        <source>真屏自检：选区 → 点击工具条 → 抓取含覆盖层的屏幕，输出到目录。</source>
        <translation>Autoprueba en pantalla real: selección → clic en la barra → captura de la pantalla con la superposición en la carpeta.</translation>
    </message>
    <message>
        <source>长截图端到端自检（配 --fake-capture）：选区 → 长截图 → 合成抓屏滚动 → Enter 完成 → 与真值逐点比对。</source>
        <translation>Autoprueba de captura con desplazamiento (con --fake-capture): selección → captura → desplazamiento sintético → Enter → comparación píxel a píxel.</translation>
    </message>
    <message>
        <source>贴图真窗口自检：层级 / 跨 Space / 置顶 / 点击穿透 / 隐藏恢复。</source>
        <translation>Autoprueba de imágenes fijadas: orden, espacios de trabajo, siempre encima, clic a través, ocultar y restaurar.</translation>
    </message>
    <message>
        <source>截图历史导航的键盘自检：真实覆盖层 + 真实全局按键，前台 / 非前台各跑一遍。</source>
        <translation>Autoprueba de teclado del historial: superposición y teclas globales reales, con y sin foco.</translation>
    </message>
    <message>
        <source>用户流程 QA：真实输入事件叠加多种交互并检查不变式。</source>
        <translation>QA de flujos: entradas reales en muchas interacciones, comprobando invariantes.</translation>
    </message>
    <message>
        <source>属性栏输入框的真实键盘自检（序号框 / 水印框）。</source>
        <translation>Autoprueba de teclado de los campos de la barra de propiedades (número, marca de agua).</translation>
    </message>
    <message>
        <source>激活状态探针：会话结束后 Dravik 是否仍是前台应用。</source>
        <translation>Sonda de activación: ¿sigue Dravik activo tras una sesión?</translation>
    </message>
    <message>
        <source>多桌面探针：覆盖层是否落在当前桌面。</source>
        <translation>Sonda de espacios de trabajo: ¿aparece la superposición en el espacio actual?</translation>
    </message>
    <message>
        <source>会话中切到别的应用再回来仍能继续框选。</source>
        <translation>Tras cambiar a otra aplicación y volver, se puede seguir seleccionando.</translation>
    </message>
    <message>
        <source>多显示器多桌面探针：副屏截图时覆盖层落在副屏当前桌面。</source>
        <translation>Sonda multipantalla: una captura en la segunda pantalla aparece en su espacio actual.</translation>
    </message>
    <message>
        <source>保存框探针：点保存后原生保存框弹着时 Dravik 仍是前台应用。</source>
        <translation>Sonda del diálogo de guardar: Dravik sigue activo mientras el diálogo está abierto.</translation>
    </message>
    <message>
        <source>设置开关探针：用真实 HID 鼠标点击逐个点开关，确认会翻转。</source>
        <translation>Sonda de interruptores: pulsa cada uno con un ratón real y comprueba que cambia.</translation>
    </message>
    <message>
        <source>打印并清除系统残留的修饰键按住状态。</source>
        <translation>Muestra y libera las teclas modificadoras que el sistema cree pulsadas.</translation>
    </message>
    <message>
        <source>贴图越界探针：把贴图放到屏幕外再读回几何。</source>
        <translation>Sonda fuera de pantalla: mueve una imagen fijada fuera de la pantalla y vuelve a leer su posición.</translation>
    </message>
    <message>
        <source>窗口类 QA：设置 / 图片编辑 / 历史页逐项操作与被裁文字扫描。</source>
        <translation>QA de ventanas: ajustes, editor de imágenes e historial paso a paso, buscando texto cortado.</translation>
    </message>
    <message>
        <source>贴图 QA：真实 HID 双击 / 滚轮 / 拖动。</source>
        <translation>QA de imágenes fijadas: doble clic, rueda y arrastre reales.</translation>
    </message>
    <message>
        <source>视频编辑页 QA。</source>
        <translation>QA del editor de vídeo.</translation>
    </message>
    <message>
        <source>托盘菜单 QA。</source>
        <translation>QA del menú de la bandeja.</translation>
    </message>
    <message>
        <source>全局热键叠加 QA。</source>
        <translation>QA de atajos globales.</translation>
    </message>
    <message>
        <source>中文输入法就地输入探针：开输入框 + 注入真实拼音按键，看框有没有变宽。</source>
        <translation>Sonda del método de entrada: abre un campo, envía teclas pinyin reales y comprueba que se ensancha.</translation>
    </message>
    <message>
        <source>用录制指南给「图片编辑」做一份操作指南（真实点击自己的界面）。</source>
        <translation>Graba una guía del editor de imágenes haciendo clic en su propia interfaz.</translation>
    </message>
    <message>
        <source>step-dogfood 的标题 / 描述 JSON（{title, steps:[{title, desc}]}）。</source>
        <translation>Títulos y descripciones para step-dogfood en JSON ({title, steps:[{title, desc}]}).</translation>
    </message>
    <message>
        <source>用指定语言（system / zh / en）跑这次会话，**不写回设置**（自检、界面目视检查用）。</source>
        <translation>Ejecuta esta sesión en el idioma indicado sin guardarlo en los ajustes (autopruebas y revisión visual).</translation>
    </message>
    <message>
        <source>要打开的 .dravik 录制文件或图片。</source>
        <translation>Una grabación .dravik o una imagen que abrir.</translation>
    </message>
    <message>
        <source>界面语言截图：各窗口与覆盖层逐个截图，扫描被裁文字和未翻译的中文。</source>
        <translation>Capturas por idioma: captura cada ventana y la superposición, y busca texto cortado y chino sin traducir.</translation>
    </message>
</context>
</TS>
