<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>Account</name>
    <message>
        <source>邮箱格式不正确。</source>
        <translation>Неверный адрес электронной почты.</translation>
    </message>
    <message>
        <source>验证码不正确或已过期，请重新获取。</source>
        <translation>Код неверный или устарел. Запросите новый.</translation>
    </message>
    <message>
        <source>验证码错误次数过多，请重新获取验证码。</source>
        <translation>Слишком много неверных кодов. Запросите новый код.</translation>
    </message>
    <message>
        <source>请求太频繁，请 %1 秒后再试。</source>
        <translation>Слишком много запросов. Повторите через %1 с.</translation>
    </message>
    <message>
        <source>请求太频繁，请稍后再试。</source>
        <translation>Слишком много запросов. Повторите позже.</translation>
    </message>
    <message>
        <source>验证码邮件发送失败，请稍后重试。</source>
        <translation>Не удалось отправить письмо с кодом. Повторите позже.</translation>
    </message>
    <message>
        <source>无法连接到服务器，请检查网络后重试。</source>
        <translation>Не удаётся связаться с сервером. Проверьте подключение и повторите.</translation>
    </message>
    <message>
        <source>登录已失效，请重新登录。</source>
        <translation>Сеанс истёк. Войдите снова.</translation>
    </message>
    <message>
        <source>你在网页上拒绝了这次登录。</source>
        <translation>Вы отклонили этот вход в браузере.</translation>
    </message>
    <message>
        <source>登录等待超时（确认码 10 分钟内有效），请重新点「在浏览器中登录」。</source>
        <translation>Время входа истекло (коды действуют 10 минут). Снова нажмите «Войти через браузер».</translation>
    </message>
    <message>
        <source>当前版本不支持浏览器登录。</source>
        <translation>Эта версия не поддерживает вход через браузер.</translation>
    </message>
    <message>
        <source>服务器返回了无法识别的结果，请稍后重试。</source>
        <translation>Сервер прислал непонятный ответ. Повторите позже.</translation>
    </message>
    <message>
        <source>操作失败（%1）。</source>
        <translation>Что-то пошло не так (%1).</translation>
    </message>
    <message>
        <source>请先登录账号，再使用云空间分享。</source>
        <translation>Войдите, чтобы делиться через облачное хранилище.</translation>
    </message>
    <message>
        <source>云空间容量已满，请先删除一些文件。</source>
        <translation>Облачное хранилище заполнено. Сначала удалите часть файлов.</translation>
    </message>
    <message>
        <source>文件太大，超过了单个文件的大小上限。</source>
        <translation>Файл превышает допустимый размер.</translation>
    </message>
    <message>
        <source>暂不支持分享这种类型的文件。</source>
        <translation>Файлами этого типа пока нельзя делиться.</translation>
    </message>
    <message>
        <source>无法从这个文件生成用于安全检查的截图，请换一个文件再试。</source>
        <translation>Не удалось создать превью для проверки безопасности. Попробуйте другой файл.</translation>
    </message>
    <message>
        <source>这张图片没有通过自动安全检查（或已被举报），无法生成分享链接。</source>
        <translation>Изображение не прошло автоматическую проверку безопасности (или на него пожаловались), поэтому им нельзя поделиться.</translation>
    </message>
    <message>
        <source>这张图片没有通过自动安全检查（或已被举报），无法生成分享链接。如果是误判，请联系%1。</source>
        <translation>Изображение не прошло автоматическую проверку безопасности (или на него пожаловались), поэтому им нельзя поделиться. Если это ошибка, напишите на %1.</translation>
    </message>
    <message>
        <source>这个文件正在复核中，暂时不能删除。</source>
        <translation>Файл проверяется, удалить его пока нельзя.</translation>
    </message>
    <message>
        <source>密码需要 4–64 个字符。</source>
        <translation>Пароль должен содержать от 4 до 64 символов.</translation>
    </message>
    <message>
        <source>有效期需要在未来，且不超过 10 年。</source>
        <translation>Срок действия должен быть в будущем и не дальше 10 лет.</translation>
    </message>
    <message>
        <source>已取消上传。</source>
        <translation>Загрузка отменена.</translation>
    </message>
    <message>
        <source>正在上传另一个文件，请稍后再试。</source>
        <translation>Загружается другой файл. Повторите чуть позже.</translation>
    </message>
    <message>
        <source>读取文件失败，无法上传。</source>
        <translation>Не удалось прочитать файл, он не загружен.</translation>
    </message>
    <message>
        <source>未通过自动安全检查（或已被举报）</source>
        <translation>Не прошло автоматическую проверку (или есть жалоба)</translation>
    </message>
    <message>
        <source>无法生成安全检查截图</source>
        <translation>Не удалось создать превью для проверки</translation>
    </message>
    <message>
        <source>文件太大</source>
        <translation>Файл слишком большой</translation>
    </message>
    <message>
        <source>不支持这种文件类型</source>
        <translation>Тип файла не поддерживается</translation>
    </message>
    <message>
        <source>云空间容量已满</source>
        <translation>Облачное хранилище заполнено</translation>
    </message>
    <message>
        <source>未登录或登录已过期</source>
        <translation>Вход не выполнен или сеанс истёк</translation>
    </message>
    <message>
        <source>网络连接失败</source>
        <translation>Ошибка сетевого подключения</translation>
    </message>
    <message>
        <source>没有配置在线服务。请把 DRAVIK_API_BASE 设为服务地址，再重新启动 Dravik。</source>
        <translation>Онлайн-сервис не настроен. Укажите адрес сервиса в DRAVIK_API_BASE и перезапустите Dravik.</translation>
    </message>
    <message>
        <source>没有配置在线服务</source>
        <translation>Онлайн-сервис не настроен</translation>
    </message>
</context>
<context>
    <name>BackgroundGenerator</name>
    <message>
        <source>马卡龙</source>
        <translation>Макарон</translation>
    </message>
    <message>
        <source>星空紫</source>
        <translation>Звёздный фиолетовый</translation>
    </message>
    <message>
        <source>蜜桃</source>
        <translation>Персик</translation>
    </message>
    <message>
        <source>海盐</source>
        <translation>Морская соль</translation>
    </message>
    <message>
        <source>莫兰迪</source>
        <translation>Моранди</translation>
    </message>
    <message>
        <source>落日</source>
        <translation>Закат</translation>
    </message>
    <message>
        <source>晚霞</source>
        <translation>Вечерняя заря</translation>
    </message>
    <message>
        <source>薄荷</source>
        <translation>Мята</translation>
    </message>
    <message>
        <source>薰衣草</source>
        <translation>Лаванда</translation>
    </message>
    <message>
        <source>极光</source>
        <translation>Северное сияние</translation>
    </message>
    <message>
        <source>珊瑚</source>
        <translation>Коралл</translation>
    </message>
    <message>
        <source>紫夜</source>
        <translation>Фиолетовая ночь</translation>
    </message>
    <message>
        <source>海洋</source>
        <translation>Океан</translation>
    </message>
    <message>
        <source>日落</source>
        <translation>Заход солнца</translation>
    </message>
    <message>
        <source>森林</source>
        <translation>Лес</translation>
    </message>
    <message>
        <source>赛博</source>
        <translation>Кибер</translation>
    </message>
    <message>
        <source>夜幕</source>
        <translation>Сумерки</translation>
    </message>
    <message>
        <source>晨雾</source>
        <translation>Утренний туман</translation>
    </message>
    <message>
        <source>复古</source>
        <translation>Ретро</translation>
    </message>
    <message>
        <source>糖果</source>
        <translation>Леденец</translation>
    </message>
    <message>
        <source>柔光点</source>
        <translation>Мягкие точки</translation>
    </message>
    <message>
        <source>流光渐变</source>
        <translation>Плавный градиент</translation>
    </message>
    <message>
        <source>美学流体</source>
        <translation>Флюид</translation>
    </message>
    <message>
        <source>网格阵列</source>
        <translation>Сетка</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>使用</source>
        <translation>Использовать</translation>
    </message>
    <message>
        <source>好</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>GifEncoder</name>
    <message>
        <source>GifEncoder: 帧尺寸非法</source>
        <translation>Недопустимый размер кадра GIF</translation>
    </message>
    <message>
        <source>GifEncoder: 打开输出文件失败</source>
        <translation>Не удалось открыть файл GIF для записи</translation>
    </message>
    <message>
        <source>GifEncoder: 流未初始化或帧数据为空</source>
        <translation>Кодировщик GIF не запущен или кадр пуст</translation>
    </message>
    <message>
        <source>GifEncoder: 帧尺寸与流不一致</source>
        <translation>Размер кадра не совпадает с размером GIF</translation>
    </message>
    <message>
        <source>GifEncoder: 帧量化失败</source>
        <translation>Не удалось привести кадр к палитре GIF</translation>
    </message>
    <message>
        <source>GifEncoder: 帧列表为空</source>
        <translation>Нет кадров для GIF</translation>
    </message>
    <message>
        <source>GifEncoder: 帧尺寸不一致</source>
        <translation>Кадры GIF разного размера</translation>
    </message>
    <message>
        <source>GifEncoder: 帧像素缓冲不足（byteLength &lt; width*height*bpp）</source>
        <translation>В кадре GIF недостаточно пикселей</translation>
    </message>
    <message>
        <source>GifEncoder: 写入输出文件失败</source>
        <translation>Не удалось записать файл GIF</translation>
    </message>
</context>
<context>
    <name>HotkeyEdit</name>
    <message>
        <source>请按下新的快捷键…</source>
        <translation>Нажмите новое сочетание…</translation>
    </message>
    <message>
        <source>未设置</source>
        <translation>Не задано</translation>
    </message>
</context>
<context>
    <name>LinuxAutoStart</name>
    <message>
        <source>写入自启动文件失败</source>
        <translation>Не удалось записать файл автозапуска</translation>
    </message>
</context>
<context>
    <name>LinuxCamera</name>
    <message>
        <source>摄像头无法使用：请确认已接入摄像头，并确认当前用户有权访问视频设备（video 组）</source>
        <translation>Камера недоступна. Проверьте, что камера подключена и у пользователя есть доступ к видеоустройствам (группа «video»).</translation>
    </message>
    <message>
        <source>摄像头没有在预览</source>
        <translation>Камера не в режиме просмотра</translation>
    </message>
    <message>
        <source>摄像头没有录到画面</source>
        <translation>Камера не записала изображение</translation>
    </message>
</context>
<context>
    <name>LinuxScreenRecorder</name>
    <message>
        <source>找不到要录制的显示器</source>
        <translation>Экран для записи не найден</translation>
    </message>
    <message>
        <source>录制区域无效</source>
        <translation>Недопустимая область записи</translation>
    </message>
    <message>
        <source>抓取屏幕失败</source>
        <translation>Не удалось снять экран</translation>
    </message>
    <message>
        <source>录制区域太小</source>
        <translation>Область записи слишком мала</translation>
    </message>
    <message>
        <source>无法录制麦克风：%1</source>
        <translation>Не удаётся записать микрофон: %1</translation>
    </message>
    <message>
        <source>写入视频失败</source>
        <translation>Не удалось записать видео</translation>
    </message>
    <message>
        <source>这次录制没有系统声音：%1。请确认声音服务（PulseAudio）在运行，并有播放设备。</source>
        <translation>В этой записи нет системного звука: %1. Убедитесь, что звуковой сервер (PulseAudio) запущен и есть устройство воспроизведения.</translation>
    </message>
</context>
<context>
    <name>LongCaptureLoss</name>
    <message>
        <source>长截图可能不完整</source>
        <translation>Снимок может быть неполным</translation>
    </message>
    <message>
        <source>有些行未能拼接，在图中灰色条带处缺失。请放慢滚动，重新截图。</source>
        <translation>Строки не соединились: их нет у серой полосы. Листайте медленнее и снимите снова.</translation>
    </message>
    <message>
        <source>有些行位置不确定，可能缺失或重复。请放慢滚动，重新截图。</source>
        <translation>Положение строк неясно: они могут пропасть или повториться. Листайте медленнее и снимите снова.</translation>
    </message>
</context>
<context>
    <name>LongCaptureStitcher</name>
    <message>
        <source>长截图占用的内存已达到上限，之后滚动的内容没有拼入</source>
        <translation>Снимок с прокруткой достиг предела памяти; прокрученное дальше не добавлено</translation>
    </message>
    <message>
        <source>长截图已达到 %1 像素高的上限，之后滚动的内容没有拼入</source>
        <translation>Снимок с прокруткой достиг предельной высоты %1 пикселей; прокрученное дальше не добавлено</translation>
    </message>
    <message>
        <source>内存不足，长截图无法完成拼接</source>
        <translation>Недостаточно памяти, чтобы завершить снимок с прокруткой</translation>
    </message>
    <message>
        <source>屏幕分辨率已改变，之后滚动的内容没有拼入</source>
        <translation>Разрешение экрана изменилось; прокрученное дальше не добавлено</translation>
    </message>
    <message>
        <source>部分内容未能拼入，长截图可能不完整；请放慢滚动后重新截图</source>
        <translation>Некоторые строки не удалось присоединить; снимок может быть неполным. Прокручивайте медленнее и снимите заново</translation>
    </message>
</context>
<context>
    <name>OcrEngine</name>
    <message>
        <source>本版本不含文字识别组件：运行 scripts/fetch_ocr_models.sh 安装模型，或将模型放入 %1</source>
        <translation>Распознавание текста не входит в эту сборку. Запустите scripts/fetch_ocr_models.sh, чтобы установить модели, или поместите их в %1</translation>
    </message>
    <message>
        <source>缺少 OCR 模型文件：%1（运行 scripts/fetch_ocr_models.sh）</source>
        <translation>Нет файла модели распознавания текста: %1 (запустите scripts/fetch_ocr_models.sh)</translation>
    </message>
    <message>
        <source>无法读取 %1</source>
        <translation>Не удаётся прочитать %1</translation>
    </message>
    <message>
        <source>rec 字典为空：%1</source>
        <translation>Словарь распознавания пуст: %1</translation>
    </message>
    <message>
        <source>加载 OCR 模型失败：%1</source>
        <translation>Не удалось загрузить модели распознавания текста: %1</translation>
    </message>
    <message>
        <source>引擎未就绪</source>
        <translation>Распознавание текста не готово</translation>
    </message>
    <message>
        <source>图像太小</source>
        <translation>Изображение слишком маленькое</translation>
    </message>
    <message>
        <source>内存不足，无法转换图像</source>
        <translation>Недостаточно памяти для преобразования изображения</translation>
    </message>
    <message>
        <source>找不到 OCR 模型（运行 scripts/fetch_ocr_models.sh 下载到 models/ocr/）</source>
        <translation>Модели распознавания текста не найдены (запустите scripts/fetch_ocr_models.sh, чтобы скачать их в models/ocr/)</translation>
    </message>
    <message>
        <source>加载 OCR 模型失败</source>
        <translation>Не удалось загрузить модели распознавания текста</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>%1失败（%2）</source>
        <translation>Ошибка: %1 (%2)</translation>
    </message>
    <message>
        <source>打开系统声音</source>
        <translation>открытие системного звука</translation>
    </message>
    <message>
        <source>打开麦克风</source>
        <translation>открытие микрофона</translation>
    </message>
    <message>
        <source>没有可用的播放设备</source>
        <translation>Нет устройства воспроизведения</translation>
    </message>
    <message>
        <source>没有可用的麦克风</source>
        <translation>Нет микрофона</translation>
    </message>
    <message>
        <source>没有音频片段</source>
        <translation>Нет аудиофрагментов</translation>
    </message>
    <message>
        <source>没有可用的音轨</source>
        <translation>Нет подходящей звуковой дорожки</translation>
    </message>
    <message>
        <source>没有这条音轨</source>
        <translation>Такой звуковой дорожки нет</translation>
    </message>
    <message>
        <source>FFmpeg：%1失败（%2）</source>
        <translation>FFmpeg: ошибка — %1 (%2)</translation>
    </message>
    <message>
        <source>设置解码输出格式</source>
        <translation>выбор выходного формата декодера</translation>
    </message>
    <message>
        <source>读不到视频画面</source>
        <translation>Не удалось прочитать кадры видео</translation>
    </message>
    <message>
        <source>无法定位到起点</source>
        <translation>Не удалось перейти к началу</translation>
    </message>
    <message>
        <source>读不到第一帧</source>
        <translation>Не удалось прочитать первый кадр</translation>
    </message>
    <message>
        <source>视频尺寸无效</source>
        <translation>Недопустимый размер видео</translation>
    </message>
    <message>
        <source>创建写入器</source>
        <translation>создание кодировщика</translation>
    </message>
    <message>
        <source>添加视频流</source>
        <translation>добавление видеопотока</translation>
    </message>
    <message>
        <source>设置输入格式</source>
        <translation>выбор входного формата</translation>
    </message>
    <message>
        <source>开始写入</source>
        <translation>начало записи</translation>
    </message>
    <message>
        <source>写入器没有打开</source>
        <translation>Кодировщик не открыт</translation>
    </message>
    <message>
        <source>收尾</source>
        <translation>завершение файла</translation>
    </message>
    <message>
        <source>没有要写入的片段</source>
        <translation>Нечего записывать</translation>
    </message>
    <message>
        <source>写入视频失败</source>
        <translation>Не удалось записать видео</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>открытие файла</translation>
    </message>
    <message>
        <source>读取流信息</source>
        <translation>чтение сведений о потоке</translation>
    </message>
    <message>
        <source>查找视频流</source>
        <translation>поиск видеопотока</translation>
    </message>
    <message>
        <source>创建输出</source>
        <translation>создание вывода</translation>
    </message>
    <message>
        <source>添加音频流</source>
        <translation>добавление аудиопотока</translation>
    </message>
    <message>
        <source>无法混合音轨</source>
        <translation>Не удалось смешать звуковые дорожки</translation>
    </message>
    <message>
        <source>创建文件</source>
        <translation>создание файла</translation>
    </message>
    <message>
        <source>定位</source>
        <translation>перемотка</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>чтение</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>запись</translation>
    </message>
    <message>
        <source>编码音频</source>
        <translation>кодирование звука</translation>
    </message>
    <message>
        <source>读取视频</source>
        <translation>чтение видео</translation>
    </message>
    <message>
        <source>完成写入</source>
        <translation>завершение файла</translation>
    </message>
    <message>
        <source>原画直存只能保存一段连续的范围</source>
        <translation>Исходный поток можно сохранить только для одного непрерывного участка</translation>
    </message>
    <message>
        <source>无法载入媒体组件（FFmpeg），请重新安装 Dravik</source>
        <translation>Не удалось загрузить медиакомпонент (FFmpeg). Переустановите Dravik.</translation>
    </message>
    <message>
        <source>找不到文件「%1」：它可能已被移动或删除。</source>
        <translation>Файл «%1» не найден: возможно, он перемещён или удалён.</translation>
    </message>
    <message>
        <source>没有读取文件「%1」的权限。</source>
        <translation>Нет прав на чтение файла «%1».</translation>
    </message>
    <message>
        <source>「%1」是文件夹，不是视频文件。</source>
        <translation>«%1» — это папка, а не видеофайл.</translation>
    </message>
    <message>
        <source>视频文件「%1」不完整或已损坏，读不出它的格式：录制被中断、复制或下载没有完成的文件常会这样。如果还有原文件，请重新复制一份再打开。</source>
        <translation>Видеофайл «%1» неполон или повреждён: его формат не читается. Так бывает, если запись прервалась или копирование либо загрузка не завершились. Если оригинал ещё есть, скопируйте его заново и откройте новую копию.</translation>
    </message>
    <message>
        <source>「%1」里没有视频画面（可能只有声音）：请选择一个视频文件。</source>
        <translation>В «%1» нет видеоизображения (возможно, только звук). Выберите видеофайл.</translation>
    </message>
    <message>
        <source>不支持这个视频的编码格式（%1）：请先用其他程序把它转成 H.264 编码的 MP4，再打开。</source>
        <translation>Кодек этого видео (%1) не поддерживается. Сначала преобразуйте его другой программой в MP4 с H.264, затем откройте.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>图像缺失</source>
        <translation>Изображение отсутствует</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>已贴图</source>
        <translation>Закреплено</translation>
    </message>
    <message>
        <source>已编辑</source>
        <translation>Изменено</translation>
    </message>
    <message>
        <source>已导入</source>
        <translation>Импортировано</translation>
    </message>
    <message>
        <source>已分享</source>
        <translation>Опубликовано</translation>
    </message>
    <message>
        <source>录屏</source>
        <translation>Запись экрана</translation>
    </message>
    <message>
        <source>录制指南</source>
        <translation>Записать руководство</translation>
    </message>
    <message>
        <source>已导出</source>
        <translation>Экспортировано</translation>
    </message>
    <message>
        <source>未完成</source>
        <translation>Не завершено</translation>
    </message>
    <message>
        <source>点击移除标签「%1」</source>
        <translation>Нажмите, чтобы убрать метку «%1»</translation>
    </message>
    <message>
        <source>噪点</source>
        <translation>Шум</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>格宽</source>
        <translation>Ширина ячейки</translation>
    </message>
    <message>
        <source>格高</source>
        <translation>Высота ячейки</translation>
    </message>
    <message>
        <source>振幅</source>
        <translation>Амплитуда</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Скругление</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>Обводка</translation>
    </message>
    <message>
        <source>画布旋转</source>
        <translation>Поворот холста</translation>
    </message>
    <message>
        <source>单元旋转</source>
        <translation>Поворот ячеек</translation>
    </message>
    <message>
        <source>波动</source>
        <translation>Волна</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>把当前颜色加进色板</source>
        <translation>Добавить текущий цвет в палитру</translation>
    </message>
    <message>
        <source>左：原来的颜色&#x3000;右：现在的颜色</source>
        <translation>Слева: прежний цвет   Справа: текущий цвет</translation>
    </message>
    <message>
        <source>取色：点一下，再点画面上任意位置吸取颜色（Esc 取消）</source>
        <translation>Пипетка: нажмите здесь, затем в любом месте экрана (Esc — отмена)</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>Скопировано</translation>
    </message>
    <message>
        <source>指南</source>
        <translation>Руководства</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>今天</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>近三天</source>
        <translation>Последние 3 дня</translation>
    </message>
    <message>
        <source>近 7 天</source>
        <translation>Последние 7 дней</translation>
    </message>
    <message>
        <source>以上</source>
        <translation>Ранее</translation>
    </message>
    <message>
        <source>自定义颜色</source>
        <translation>Свой цвет</translation>
    </message>
    <message>
        <source>原色</source>
        <translation>Исходный цвет</translation>
    </message>
    <message numerus="yes">
        <source>%n 步</source>
        <translation>
            <numerusform>%n шаг</numerusform>
            <numerusform>%n шага</numerusform>
            <numerusform>%n шагов</numerusform>
        </translation>
    </message>
    <message>
        <source>导出 HTML</source>
        <translation>Экспорт в HTML</translation>
    </message>
    <message>
        <source>HTML 文档 (*.html)</source>
        <translation>Документ HTML (*.html)</translation>
    </message>
    <message>
        <source>导出 PDF</source>
        <translation>Экспорт в PDF</translation>
    </message>
    <message>
        <source>PDF 文档 (*.pdf)</source>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>导出 Markdown</source>
        <translation>Экспорт в Markdown</translation>
    </message>
    <message>
        <source>Markdown 文档 (*.md)</source>
        <translation>Документ Markdown (*.md)</translation>
    </message>
    <message>
        <source>导出 Word</source>
        <translation>Экспорт в Word</translation>
    </message>
    <message>
        <source>Word 文档 (*.docx)</source>
        <translation>Документ Word (*.docx)</translation>
    </message>
    <message>
        <source>导出 PowerPoint</source>
        <translation>Экспорт в PowerPoint</translation>
    </message>
    <message>
        <source>PowerPoint 演示文稿 (*.pptx)</source>
        <translation>Презентация PowerPoint (*.pptx)</translation>
    </message>
    <message>
        <source>导出 SCORM 课件包</source>
        <translation>Экспорт пакета SCORM</translation>
    </message>
    <message>
        <source>SCORM 1.2 课件包 (*.zip)</source>
        <translation>Пакет SCORM 1.2 (*.zip)</translation>
    </message>
    <message>
        <source>导出 JSON</source>
        <translation>Экспорт в JSON</translation>
    </message>
    <message>
        <source>JSON 文件 (*.json)</source>
        <translation>Файл JSON (*.json)</translation>
    </message>
</context>
<context>
    <name>QStyledItemDelegate</name>
    <message>
        <source>（未命名）</source>
        <translation>(Без названия)</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>适应窗口</source>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <source>原始大小（100%）</source>
        <translation>Исходный размер (100%)</translation>
    </message>
</context>
<context>
    <name>SaveService</name>
    <message>
        <source>没有可保存的图片</source>
        <translation>Нет изображения для сохранения</translation>
    </message>
    <message>
        <source>未指定保存目录</source>
        <translation>Папка для сохранения не указана</translation>
    </message>
    <message>
        <source>无法创建目录：%1</source>
        <translation>Не удаётся создать папку: %1</translation>
    </message>
    <message>
        <source>写入文件失败：%1</source>
        <translation>Не удалось записать файл: %1</translation>
    </message>
    <message>
        <source>磁盘已满。请腾出空间，或在设置的「保存」页换一个保存位置。</source>
        <translation>Диск заполнен. Освободите место или выберите другую папку на странице «Сохранить» в настройках.</translation>
    </message>
    <message>
        <source>没有写入这个文件夹的权限。请在设置的「保存」页换一个保存位置。</source>
        <translation>Нет прав на запись в эту папку. Выберите другую папку на странице «Сохранить» в настройках.</translation>
    </message>
    <message>
        <source>这个文件夹在只读的磁盘上。请在设置的「保存」页换一个保存位置。</source>
        <translation>Эта папка находится на диске только для чтения. Выберите другую папку на странице «Сохранить» в настройках.</translation>
    </message>
    <message>
        <source>文件超过了系统允许的大小。</source>
        <translation>Файл больше, чем позволяет система.</translation>
    </message>
    <message>
        <source>写入文件失败：%1
%2</source>
        <translation>Не удалось записать файл: %1
%2</translation>
    </message>
</context>
<context>
    <name>ShareSettingsDialog</name>
    <message>
        <source>永不过期</source>
        <translation>Бессрочно</translation>
    </message>
    <message>
        <source>%1 到期</source>
        <translation>Истекает %1</translation>
    </message>
    <message>
        <source>已于 %1 过期</source>
        <translation>Истекло %1</translation>
    </message>
</context>
<context>
    <name>StepExport</name>
    <message>
        <source>无法创建图片目录：%1</source>
        <translation>Не удаётся создать папку изображений: %1</translation>
    </message>
    <message>
        <source>无法写入图片：%1</source>
        <translation>Не удаётся записать изображение: %1</translation>
    </message>
    <message>
        <source>无法生成 PDF</source>
        <translation>Не удалось создать PDF</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Совет</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>zh-CN</source>
        <translation>ru</translation>
    </message>
    <message numerus="yes">
        <source>共 %n 步</source>
        <translation>
            <numerusform>%n шаг</numerusform>
            <numerusform>%n шага</numerusform>
            <numerusform>%n шагов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StepTitle</name>
    <message>
        <source>按钮</source>
        <translation>кнопка</translation>
    </message>
    <message>
        <source>下拉菜单</source>
        <translation>раскрывающееся меню</translation>
    </message>
    <message>
        <source>菜单项</source>
        <translation>пункт меню</translation>
    </message>
    <message>
        <source>菜单</source>
        <translation>меню</translation>
    </message>
    <message>
        <source>单选按钮</source>
        <translation>переключатель</translation>
    </message>
    <message>
        <source>链接</source>
        <translation>ссылка</translation>
    </message>
    <message>
        <source>输入框</source>
        <translation>поле</translation>
    </message>
    <message>
        <source>标签页</source>
        <translation>вкладка</translation>
    </message>
    <message>
        <source>列表项</source>
        <translation>элемент списка</translation>
    </message>
    <message>
        <source>按下按键</source>
        <translation>Нажмите клавишу</translation>
    </message>
    <message>
        <source>按下 %1</source>
        <translation>Нажмите %1</translation>
    </message>
    <message>
        <source>在 %1 中按下 %2</source>
        <translation>Нажмите %2 в %1</translation>
    </message>
    <message>
        <source>双击</source>
        <translation>Дважды щёлкните</translation>
    </message>
    <message>
        <source>右键点击</source>
        <translation>Щёлкните правой кнопкой</translation>
    </message>
    <message>
        <source>点击</source>
        <translation>Щёлкните</translation>
    </message>
    <message>
        <source>在 %1 中双击</source>
        <translation>Дважды щёлкните в %1</translation>
    </message>
    <message>
        <source>在 %1 中右键点击</source>
        <translation>Щёлкните правой кнопкой в %1</translation>
    </message>
    <message>
        <source>在 %1 中点击</source>
        <translation>Щёлкните в %1</translation>
    </message>
    <message>
        <source>双击「%1」</source>
        <translation>Дважды щёлкните «%1»</translation>
    </message>
    <message>
        <source>双击「%1」%2</source>
        <translation>Дважды щёлкните «%1» (%2)</translation>
    </message>
    <message>
        <source>右键点击「%1」</source>
        <translation>Щёлкните правой кнопкой «%1»</translation>
    </message>
    <message>
        <source>右键点击「%1」%2</source>
        <translation>Щёлкните правой кнопкой «%1» (%2)</translation>
    </message>
    <message>
        <source>点击「%1」</source>
        <translation>Щёлкните «%1»</translation>
    </message>
    <message>
        <source>点击「%1」%2</source>
        <translation>Щёлкните «%1» (%2)</translation>
    </message>
    <message>
        <source>如何使用 %1</source>
        <translation>Как пользоваться %1</translation>
    </message>
    <message>
        <source>操作指南 %1</source>
        <translation>Пошаговое руководство %1</translation>
    </message>
</context>
<context>
    <name>WelcomeArt</name>
    <message>
        <source>上一张截图</source>
        <translation>Предыдущий снимок</translation>
    </message>
    <message>
        <source>回到当前</source>
        <translation>Вернуться к текущему</translation>
    </message>
</context>
<context>
    <name>WindowChrome</name>
    <message>
        <source>最小化</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>ZipWriter</name>
    <message>
        <source>有文件在打包时发生了变化，请稍后重试</source>
        <translation>Файл изменился во время упаковки. Повторите попытку чуть позже.</translation>
    </message>
</context>
<context>
    <name>dravik::AppController</name>
    <message>
        <source>截图失败</source>
        <translation>Не удалось сделать снимок</translation>
    </message>
    <message>
        <source>保存失败：%1</source>
        <translation>Не удалось сохранить: %1</translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation>Не удалось изменить настройку</translation>
    </message>
    <message>
        <source>链接已更新</source>
        <translation>Ссылка обновлена</translation>
    </message>
    <message>
        <source> · 已设置密码</source>
        <translation> · с паролем</translation>
    </message>
    <message>
        <source> · 无密码</source>
        <translation> · без пароля</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>Что-то пошло не так</translation>
    </message>
    <message>
        <source>链接已失效</source>
        <translation>Ссылка отключена</translation>
    </message>
    <message>
        <source>访客将无法再打开，云端文件仍保留</source>
        <translation>Посетители больше не смогут её открыть; файл остаётся в облачном хранилище</translation>
    </message>
    <message>
        <source>Dravik · 上传完成</source>
        <translation>Dravik · Загрузка завершена</translation>
    </message>
    <message>
        <source>Dravik · 正在上传 %1%</source>
        <translation>Dravik · Загрузка %1%</translation>
    </message>
    <message>
        <source>正在上传…</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>上传完成</source>
        <translation>Загрузка завершена</translation>
    </message>
    <message>
        <source>Dravik 录屏 %1.%2</source>
        <translation>Запись Dravik %1.%2</translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>选择要编辑的图片</source>
        <translation>Выберите изображение для редактирования</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</source>
        <translation>Изображения (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Не удалось открыть</translation>
    </message>
    <message>
        <source>无法读取图片：%1</source>
        <translation>Не удаётся прочитать изображение: %1</translation>
    </message>
    <message>
        <source>截图历史</source>
        <translation>История снимков</translation>
    </message>
    <message>
        <source>图像文件已不存在，已从历史中移除这条记录</source>
        <translation>Файла изображения больше нет; запись удалена из истории</translation>
    </message>
    <message>
        <source>该历史记录的图像文件缺失</source>
        <translation>Файл изображения этой записи отсутствует</translation>
    </message>
    <message>
        <source>与「%1」冲突</source>
        <translation>Конфликтует с «%1»</translation>
    </message>
    <message>
        <source>Dravik 快捷键注册失败</source>
        <translation>Dravik не смог зарегистрировать сочетания клавиш</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Закрепить</translation>
    </message>
    <message>
        <source>剪贴板里没有可贴的内容</source>
        <translation>В буфере обмена нечего закрепить</translation>
    </message>
    <message>
        <source>录屏失败</source>
        <translation>Ошибка записи экрана</translation>
    </message>
    <message>
        <source>摄像头不可用</source>
        <translation>Камера недоступна</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>Сохранить снимок</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg)</source>
        <translation>Изображения (*.png *.jpg)</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>Файл уже существует</translation>
    </message>
    <message>
        <source>“%1”已存在，要替换它吗？</source>
        <translation>«%1» уже существует. Заменить?</translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation>Сохранить как…</translation>
    </message>
    <message>
        <source>放弃</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Не удалось сохранить</translation>
    </message>
    <message>
        <source>换个位置保存这张截图？</source>
        <translation>Сохранить снимок в другом месте?</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>录制指南</source>
        <translation>Записать руководство</translation>
    </message>
    <message>
        <source>请先结束当前的截图或录屏。</source>
        <translation>Сначала завершите текущий снимок или запись.</translation>
    </message>
    <message>
        <source>操作指南已保存，可在托盘「最近的指南」里打开。</source>
        <translation>Руководство сохранено. Откройте его в меню «Недавние руководства» в системном лотке.</translation>
    </message>
    <message>
        <source>操作指南</source>
        <translation>Пошаговое руководство</translation>
    </message>
    <message>
        <source>无法打开操作指南：%1</source>
        <translation>Не удаётся открыть руководство: %1</translation>
    </message>
    <message>
        <source>整个屏幕</source>
        <translation>Весь экран</translation>
    </message>
    <message>
        <source>选择区域…</source>
        <translation>Выбрать область…</translation>
    </message>
    <message>
        <source>只记录某个应用：</source>
        <translation>Записывать только приложение:</translation>
    </message>
    <message>
        <source>还没有操作指南</source>
        <translation>Руководств пока нет</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>长截图</source>
        <translation>Снимок с прокруткой</translation>
    </message>
    <message>
        <source>文字识别</source>
        <translation>Распознавание текста</translation>
    </message>
    <message>
        <source>停止录屏</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>录屏</source>
        <translation>Запись экрана</translation>
    </message>
    <message>
        <source>指南录制范围</source>
        <translation>Область руководства</translation>
    </message>
    <message>
        <source>贴图剪贴板</source>
        <translation>Закрепить буфер обмена</translation>
    </message>
    <message>
        <source>关闭所有贴图</source>
        <translation>Закрыть все закреплённые</translation>
    </message>
    <message>
        <source>取消贴图点击穿透</source>
        <translation>Больше не пропускать щелчки</translation>
    </message>
    <message>
        <source>截图历史…</source>
        <translation>История снимков…</translation>
    </message>
    <message>
        <source>图片编辑…</source>
        <translation>Редактор изображений…</translation>
    </message>
    <message>
        <source>打开录像…</source>
        <translation>Открыть запись…</translation>
    </message>
    <message>
        <source>最近的指南</source>
        <translation>Недавние руководства</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>使用指南…</source>
        <translation>Руководство пользователя…</translation>
    </message>
    <message>
        <source>发送反馈…</source>
        <translation>Отправить отзыв…</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>Проверить обновления…</translation>
    </message>
    <message>
        <source>退出 Dravik</source>
        <translation>Выйти из Dravik</translation>
    </message>
    <message>
        <source>图片编辑</source>
        <translation>Редактор изображений</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n 个文件上传完成</source>
        <translation>
            <numerusform>Загружен %n файл</numerusform>
            <numerusform>Загружено %n файла</numerusform>
            <numerusform>Загружено %n файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 条链接已复制</source>
        <translation>
            <numerusform>Скопирована %n ссылка</numerusform>
            <numerusform>Скопировано %n ссылки</numerusform>
            <numerusform>Скопировано %n ссылок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1（%n 步）</source>
        <translation>
            <numerusform>%1 (%n шаг)</numerusform>
            <numerusform>%1 (%n шага)</numerusform>
            <numerusform>%1 (%n шагов)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>停止录制指南（%n 步）</source>
        <translation>
            <numerusform>Остановить руководство (%n шаг)</numerusform>
            <numerusform>Остановить руководство (%n шага)</numerusform>
            <numerusform>Остановить руководство (%n шагов)</numerusform>
        </translation>
    </message>
    <message>
        <source>打开系统设置</source>
        <translation>Открыть параметры системы</translation>
    </message>
    <message>
        <source>稍后</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>需要屏幕录制权限</source>
        <translation>Нужно разрешение на запись экрана</translation>
    </message>
    <message>
        <source>Dravik 需要「屏幕录制」权限才能截图。</source>
        <translation>Чтобы делать снимки, Dravik нужно разрешение на запись экрана.</translation>
    </message>
    <message>
        <source>请在桌面的 设置 → 隐私 → 屏幕共享 中允许 Dravik 录制屏幕，然后重新触发截图（部分桌面需要重新登录）。</source>
        <translation>Разрешите Dravik запись экрана в разделе «Параметры → Конфиденциальность → Демонстрация экрана» вашей среды и сделайте снимок снова (в некоторых средах нужно перезайти в систему).</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Не удалось удалить</translation>
    </message>
    <message>
        <source>已从云端删除</source>
        <translation>Удалено из облака</translation>
    </message>
    <message>
        <source>链接已失效，本机历史记录仍保留</source>
        <translation>Ссылка отключена; запись на этом компьютере сохранена</translation>
    </message>
    <message>
        <source>重命名失败</source>
        <translation>Не удалось переименовать</translation>
    </message>
    <message>
        <source>已重命名</source>
        <translation>Переименовано</translation>
    </message>
    <message>
        <source>「%1」未通过自动安全检查，链接已失效。</source>
        <translation>«%1» не прошёл автоматическую проверку; ссылка отключена.</translation>
    </message>
    <message>
        <source>%1 个文件未通过自动安全检查，链接已失效。</source>
        <translation>Файлов, не прошедших автоматическую проверку: %1; их ссылки отключены.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>分享链接已被下架</source>
        <translation>Ссылка снята</translation>
    </message>
    <message>
        <source>导出完成</source>
        <translation>Экспорт завершён</translation>
    </message>
    <message>
        <source>无法打开录像</source>
        <translation>Не удаётся открыть запись</translation>
    </message>
    <message>
        <source>打开录像</source>
        <translation>Открыть запись</translation>
    </message>
    <message>
        <source>Dravik 录制 / 视频 (*.dravik *.mp4 *.mov)</source>
        <translation>Записи Dravik / видео (*.dravik *.mp4 *.mov)</translation>
    </message>
    <message>
        <source>分享失败</source>
        <translation>Не удалось поделиться</translation>
    </message>
    <message numerus="yes">
        <source>上次录屏意外中断，已恢复 %n 段录像（最后约一秒可能缺失），可在截图历史中打开；文件在 %1</source>
        <translation>
            <numerusform>Последняя запись была прервана; восстановлена %n запись (последняя секунда может отсутствовать). Откройте её в истории снимков; файл в %1</numerusform>
            <numerusform>Последняя запись была прервана; восстановлены %n записи (последняя секунда может отсутствовать). Откройте их в истории снимков; файлы в %1</numerusform>
            <numerusform>Последняя запись была прервана; восстановлено %n записей (последняя секунда может отсутствовать). Откройте их в истории снимков; файлы в %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>上次录屏意外中断，已恢复 %n 段录像（最后约一秒可能缺失），文件在 %1</source>
        <translation>
            <numerusform>Последняя запись была прервана; восстановлена %n запись (последняя секунда может отсутствовать). Файл в %1</numerusform>
            <numerusform>Последняя запись была прервана; восстановлены %n записи (последняя секунда может отсутствовать). Файлы в %1</numerusform>
            <numerusform>Последняя запись была прервана; восстановлено %n записей (последняя секунда может отсутствовать). Файлы в %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 段中断的录屏没有可用的画面，已删除。</source>
        <translation>
            <numerusform>%n прерванная запись не содержала пригодного видео и удалена.</numerusform>
            <numerusform>%n прерванные записи не содержали пригодного видео и удалены.</numerusform>
            <numerusform>%n прерванных записей не содержали пригодного видео и удалены.</numerusform>
        </translation>
    </message>
    <message>
        <source>上次导出没有完成，未保存：%1。未完成的临时文件已删除，请重新导出。</source>
        <translation>Последний экспорт не завершился и не сохранён: %1. Его незавершённые временные файлы удалены; экспортируйте заново.</translation>
    </message>
    <message>
        <source>已恢复上次中断的工作</source>
        <translation>Прерванная работа восстановлена</translation>
    </message>
    <message>
        <source>%1 不可用</source>
        <translation>%1 не работает</translation>
    </message>
    <message>
        <source>%1
在「设置 › 快捷键」中换一个组合；被其他程序占用的组合在那个程序放开后自动恢复。</source>
        <translation>%1
Выберите другое сочетание в разделе «Настройки › Горячие клавиши». Сочетание, занятое другой программой, снова заработает само, как только та его освободит.</translation>
    </message>
    <message>
        <source>录制的部分内容无法读取</source>
        <translation>Часть записи не удалось прочитать</translation>
    </message>
    <message>
        <source>正在生成 PDF…</source>
        <translation>Создание PDF…</translation>
    </message>
    <message>
        <source>未能写入剪贴板，请点“复制链接”重试</source>
        <translation>Не скопировано: нажмите «Копировать ссылку»</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Не скопировано</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>Не удалось записать в буфер обмена. Попробуйте ещё раз</translation>
    </message>
    <message>
        <source>上次把录屏转成 GIF 时程序意外退出，GIF 没有保存下来。录像本身是完整的，已放进截图历史：在那里打开它，用「导出为 GIF 动图…」重新生成。文件在 %1</source>
        <translation>Dravik неожиданно закрылся во время преобразования последней записи экрана в GIF, поэтому GIF не сохранён. Сама запись цела и находится в истории снимков: откройте её там и выберите «Экспорт в GIF…», чтобы создать GIF заново. Файл: %1</translation>
    </message>
    <message>
        <source>上次把录屏转成 GIF 时程序意外退出，GIF 没有保存下来。录像本身是完整的，文件在 %1：用托盘菜单的「打开录像…」打开它，再用「导出为 GIF 动图…」重新生成。</source>
        <translation>Dravik неожиданно закрылся во время преобразования последней записи экрана в GIF, поэтому GIF не сохранён. Сама запись цела, файл: %1. Откройте её командой «Открыть запись…» в меню значка в системном лотке и выберите «Экспорт в GIF…», чтобы создать GIF заново.</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>Не удаётся открыть файл</translation>
    </message>
    <message>
        <source>这是一个文件夹。Dravik 只能打开图片和录像（.dravik、.mp4、.mov）。</source>
        <translation>Это папка. Dravik открывает только изображения и записи (.dravik, .mp4, .mov).</translation>
    </message>
    <message>
        <source>这不是普通文件。Dravik 只能打开图片和录像（.dravik、.mp4、.mov）。</source>
        <translation>Это не обычный файл. Dravik открывает только изображения и записи (.dravik, .mp4, .mov).</translation>
    </message>
    <message>
        <source>已保存到 %1</source>
        <translation>Сохранено в %1</translation>
    </message>
</context>
<context>
    <name>dravik::ImageLoad</name>
    <message>
        <source>图片太大，无法打开（%1 × %2）</source>
        <translation>Это изображение слишком большое, чтобы его открыть (%1 × %2)</translation>
    </message>
    <message>
        <source>无法读取此文件：文件不存在或无权访问</source>
        <translation>Не удаётся прочитать файл: он не существует или нет доступа</translation>
    </message>
    <message>
        <source>无法读取此文件：不是图片</source>
        <translation>Не удаётся прочитать файл: это не изображение</translation>
    </message>
    <message>
        <source>无法读取此图片：文件已损坏或不完整</source>
        <translation>Не удаётся прочитать изображение: файл повреждён или неполон</translation>
    </message>
    <message>
        <source>无法打开图片</source>
        <translation>Не удаётся открыть изображение</translation>
    </message>
    <message>
        <source>剪贴板里没有图片</source>
        <translation>В буфере обмена нет изображения</translation>
    </message>
</context>
<context>
    <name>dravik::RecordController</name>
    <message>
        <source>摄像头无法录制：%1</source>
        <translation>Камера не может записывать: %1</translation>
    </message>
    <message>
        <source>未授予输入监控权限：本次录制不会记录鼠标 / 按键。请允许 Dravik 读取键盘和鼠标事件后重新录制。</source>
        <translation>Отслеживание ввода не разрешено, поэтому в записи не будет мыши и клавиш. Разрешите Dravik читать события клавиатуры и мыши и запишите снова.</translation>
    </message>
    <message>
        <source>录制失败</source>
        <translation>Ошибка записи</translation>
    </message>
    <message>
        <source>没有找到可用的麦克风：请接入麦克风，并在声音设置里选择它作为输入设备</source>
        <translation>Подходящий микрофон не найден. Подключите его и выберите устройством ввода в настройках звука.</translation>
    </message>
    <message>
        <source>保存 GIF</source>
        <translation>Сохранить GIF</translation>
    </message>
    <message>
        <source>保存录像</source>
        <translation>Сохранить запись</translation>
    </message>
    <message>
        <source>GIF 动图 (*.gif)</source>
        <translation>Анимация GIF (*.gif)</translation>
    </message>
    <message>
        <source>MP4 视频 (*.mp4)</source>
        <translation>Видео MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>无法写入：%1</source>
        <translation>Не удаётся записать: %1</translation>
    </message>
    <message>
        <source>正在合成 GIF…</source>
        <translation>Создание GIF…</translation>
    </message>
    <message>
        <source>GIF 合成失败：%1</source>
        <translation>Не удалось создать GIF: %1</translation>
    </message>
    <message>
        <source>这次录制没有麦克风声音：没有找到可用的麦克风。请接入麦克风，并在声音设置里把它选为输入设备。</source>
        <translation>В этой записи нет звука с микрофона: доступный микрофон не найден. Подключите микрофон и выберите его устройством ввода в настройках звука.</translation>
    </message>
    <message>
        <source>摄像头不可用</source>
        <translation>Камера недоступна</translation>
    </message>
    <message>
        <source>录制声音</source>
        <translation>Звук записи</translation>
    </message>
    <message>
        <source>录屏权限</source>
        <translation>Разрешение на запись экрана</translation>
    </message>
</context>
<context>
    <name>dravik::StepRecordController</name>
    <message>
        <source>录制指南需要「输入监控」权限来记录点击：请在 系统设置 → 隐私与安全性 → 输入监控 里勾选 Dravik，然后重试。</source>
        <translation>Чтобы записывать щелчки, пошаговым руководствам нужно разрешение на отслеживание ввода. Выдайте его Dravik и повторите.</translation>
    </message>
    <message>
        <source>无法创建操作指南目录</source>
        <translation>Не удаётся создать папку руководства</translation>
    </message>
    <message>
        <source>整个屏幕</source>
        <translation>Весь экран</translation>
    </message>
    <message>
        <source>选区 %1×%2</source>
        <translation>Выделение %1×%2</translation>
    </message>
    <message>
        <source>无法开始取帧（需要「屏幕录制」权限）</source>
        <translation>Не удаётся снимать кадры (нужно разрешение на запись экрана)</translation>
    </message>
    <message>
        <source>无法监听鼠标点击</source>
        <translation>Не удаётся отслеживать щелчки мыши</translation>
    </message>
    <message>
        <source>无法保存第 %1 步的截图：%2</source>
        <translation>Не удаётся сохранить снимок шага %1: %2</translation>
    </message>
    <message>
        <source>无法保存操作指南，已录制的截图保留在：%1</source>
        <translation>Не удаётся сохранить руководство; записанные снимки остаются в %1</translation>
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
        <translation>Мозаика</translation>
    </message>
    <message>
        <source>右下角</source>
        <translation>Справа внизу</translation>
    </message>
    <message>
        <source>左下角</source>
        <translation>Слева внизу</translation>
    </message>
    <message>
        <source>右上角</source>
        <translation>Справа вверху</translation>
    </message>
    <message>
        <source>左上角</source>
        <translation>Слева вверху</translation>
    </message>
    <message>
        <source>顶部居中</source>
        <translation>Вверху по центру</translation>
    </message>
    <message>
        <source>底部居中</source>
        <translation>Внизу по центру</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>年月日</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>时分秒</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>日</source>
        <translation>День</translation>
    </message>
    <message>
        <source>时</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>12时</source>
        <translation>Час (12 ч)</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Минута</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Секунда</translation>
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
        <translation>Недопустимое сочетание клавиш</translation>
    </message>
    <message>
        <source>不支持的按键</source>
        <translation>Клавиша не поддерживается</translation>
    </message>
    <message>
        <source>无法安装键盘钩子（错误码 %1）</source>
        <translation>Не удалось установить перехват клавиатуры (ошибка %1)</translation>
    </message>
    <message>
        <source>该组合键已被其他程序占用</source>
        <translation>Это сочетание уже занято другой программой</translation>
    </message>
</context>
<context>
    <name>dravik::platform::LinuxInputMonitor</name>
    <message>
        <source>无法安装键鼠监听</source>
        <translation>Не удаётся отслеживать клавиатуру и мышь</translation>
    </message>
</context>
<context>
    <name>dravik::platform::LinuxScreenCapturer</name>
    <message>
        <source>抓取屏幕失败：%1</source>
        <translation>Не удалось снять экран: %1</translation>
    </message>
</context>
<context>
    <name>dravik::platform::LinuxUpdater</name>
    <message>
        <source>检查更新失败：%1</source>
        <translation>Не удалось проверить обновления: %1</translation>
    </message>
    <message>
        <source>当前已是最新版本。</source>
        <translation>У вас последняя версия.</translation>
    </message>
    <message>
        <source>下载地址必须使用 HTTPS</source>
        <translation>Адрес загрузки должен использовать HTTPS</translation>
    </message>
    <message>
        <source>更新没有有效的签名</source>
        <translation>У обновления нет действительной подписи</translation>
    </message>
    <message>
        <source>下载更新失败：%1</source>
        <translation>Не удалось скачать обновление: %1</translation>
    </message>
    <message>
        <source>下载的更新未通过签名校验，已丢弃。</source>
        <translation>Скачанное обновление не прошло проверку подписи и удалено.</translation>
    </message>
    <message>
        <source>无法写入 %1</source>
        <translation>Не удаётся записать %1</translation>
    </message>
    <message>
        <source>新版本 %1 已下载并通过签名校验，保存在：
%2
请退出 Dravik 后用系统的软件包工具安装。</source>
        <translation>Версия %1 скачана, подпись проверена. Она сохранена в:
%2
Закройте Dravik и установите её менеджером пакетов системы.</translation>
    </message>
    <message>
        <source>Dravik 更新</source>
        <translation>Обновление Dravik</translation>
    </message>
</context>
<context>
    <name>dravik::record::Package</name>
    <message>
        <source>无法把录制解压到临时文件夹 %1：磁盘可能已满，或者没有写入权限。请腾出磁盘空间后再试。</source>
        <translation>Не удаётся распаковать запись во временную папку %1: возможно, диск заполнен или запись туда запрещена. Освободите место на диске и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>「%1」不是完整的 Dravik 录制：文件可能已损坏，或者复制、下载没有完成。如果还有原文件，请重新复制一份再打开。</source>
        <translation>«%1» — неполная запись Dravik: файл может быть повреждён, или копирование либо загрузка не завершились. Если оригинал ещё есть, скопируйте его заново и откройте новую копию.</translation>
    </message>
    <message>
        <source>找不到文件「%1」：它可能已被移动或删除。</source>
        <translation>Файл «%1» не найден: возможно, он перемещён или удалён.</translation>
    </message>
    <message>
        <source>没有读取文件「%1」的权限。</source>
        <translation>Нет прав на чтение файла «%1».</translation>
    </message>
    <message>
        <source>「%1」里没有视频，无法打开：它可能不是 Dravik 保存的录制，或者已损坏。</source>
        <translation>В «%1» нет видео, его нельзя открыть: возможно, это не запись, сохранённая Dravik, или файл повреждён.</translation>
    </message>
    <message>
        <source>保存已取消。</source>
        <translation>Сохранение отменено.</translation>
    </message>
    <message>
        <source>不能把工程保存在录制本身的视频文件上：请换一个文件名。</source>
        <translation>Нельзя сохранить проект поверх видеофайла самой записи: выберите другое имя файла.</translation>
    </message>
</context>
<context>
    <name>dravik::ui::AttributeBar</name>
    <message>
        <source>系统默认</source>
        <translation>Системный</translation>
    </message>
    <message>
        <source>更多颜色</source>
        <translation>Другие цвета</translation>
    </message>
    <message>
        <source>当前颜色</source>
        <translation>Текущий цвет</translation>
    </message>
    <message>
        <source>粗细</source>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>水印文字，点右侧时钟插入时间</source>
        <translation>Текст водяного знака; нажмите на часы, чтобы вставить время</translation>
    </message>
    <message>
        <source>插入时间</source>
        <translation>Вставить время</translation>
    </message>
    <message>
        <source>水印排布方式</source>
        <translation>Расположение водяного знака</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>字号</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Эллипс</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>楔形</source>
        <translation>Клин</translation>
    </message>
    <message>
        <source>空心</source>
        <translation>Контур</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>双向</source>
        <translation>Двусторонняя</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Перо</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Область</translation>
    </message>
    <message>
        <source>智能整行：划过文字自动标记整行（需要文字识别）</source>
        <translation>Умная строка: проведите по тексту, чтобы выделить всю строку (нужно распознавание текста)</translation>
    </message>
    <message>
        <source>智能整行</source>
        <translation>Умная строка</translation>
    </message>
    <message>
        <source>点击或拖动，擦除碰到的标注</source>
        <translation>Щёлкните или проведите, чтобы стереть затронутые пометки</translation>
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
        <translation>Номер: следующие номера сдвигаются сами (без выделения — номер, который будет поставлен следующим)</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>Мозаика</translation>
    </message>
    <message>
        <source>模糊</source>
        <translation>Размытие</translation>
    </message>
    <message>
        <source>模糊强度</source>
        <translation>Сила размытия</translation>
    </message>
    <message>
        <source>马赛克块大小</source>
        <translation>Размер блока мозаики</translation>
    </message>
    <message>
        <source>只删主体，保留框内的背景</source>
        <translation>Удалить только объект, сохранив фон в рамке</translation>
    </message>
    <message>
        <source>整个框都补掉</source>
        <translation>Заполнить всю рамку</translation>
    </message>
    <message>
        <source>淡</source>
        <translation>Слабо</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Средне</translation>
    </message>
    <message>
        <source>深</source>
        <translation>Сильно</translation>
    </message>
    <message>
        <source>在画面上滚轮调整放大倍数</source>
        <translation>Прокрутите колесо над изображением, чтобы изменить масштаб</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Стандарт</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>Обводка</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Скругление</translation>
    </message>
</context>
<context>
    <name>dravik::ui::BackgroundPanel</name>
    <message>
        <source>背景</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>不使用背景</source>
        <translation>Без фона</translation>
    </message>
    <message>
        <source>纯色</source>
        <translation>Сплошной</translation>
    </message>
    <message>
        <source>渐变</source>
        <translation>Градиент</translation>
    </message>
    <message>
        <source>生成的渐变背景</source>
        <translation>Сгенерированный градиентный фон</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>使用照片作背景</source>
        <translation>Фото в качестве фона</translation>
    </message>
    <message>
        <source>模糊</source>
        <translation>Размытие</translation>
    </message>
    <message>
        <source>模糊当前图片作背景</source>
        <translation>Размытая копия изображения в качестве фона</translation>
    </message>
    <message>
        <source>未使用背景。下方的内边距 / 圆角 / 阴影仍可调整。</source>
        <translation>Без фона. Отступы, скругление и тень ниже по-прежнему настраиваются.</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>照片</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>已选择照片 · 点击更换</source>
        <translation>Фото выбрано · нажмите, чтобы заменить</translation>
    </message>
    <message>
        <source>上传照片</source>
        <translation>Загрузить фото</translation>
    </message>
    <message>
        <source>模糊程度</source>
        <translation>Размытие</translation>
    </message>
    <message>
        <source>轻度</source>
        <translation>Слабое</translation>
    </message>
    <message>
        <source>深度</source>
        <translation>Сильное</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Своё</translation>
    </message>
    <message>
        <source>选择模糊背景图片</source>
        <translation>Выберите изображение для размытого фона</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>Изображения (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>比例</source>
        <translation>Пропорции</translation>
    </message>
    <message>
        <source>边距</source>
        <translation>Поля</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Скругление</translation>
    </message>
    <message>
        <source>阴影</source>
        <translation>Тень</translation>
    </message>
    <message>
        <source>内边距</source>
        <translation>Отступ</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>Ш</translation>
    </message>
    <message>
        <source>高</source>
        <translation>В</translation>
    </message>
    <message>
        <source>随机配色</source>
        <translation>Случайные цвета</translation>
    </message>
    <message>
        <source>重置全部</source>
        <translation>Сбросить всё</translation>
    </message>
    <message>
        <source>选择背景照片</source>
        <translation>Выбрать фото для фона</translation>
    </message>
    <message>
        <source>图片主色</source>
        <translation>Цвета изображения</translation>
    </message>
    <message>
        <source>配色</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>种子  %1</source>
        <translation>Зерно  %1</translation>
    </message>
    <message>
        <source>随机</source>
        <translation>Случайно</translation>
    </message>
    <message>
        <source>无背景</source>
        <translation>Без фона</translation>
    </message>
    <message>
        <source>自己</source>
        <translation>Само изображение</translation>
    </message>
    <message>
        <source>用这张图自己（模糊后）当背景</source>
        <translation>Использовать размытое изображение как фон</translation>
    </message>
    <message>
        <source>系统壁纸</source>
        <translation>Обои</translation>
    </message>
    <message>
        <source>把当前桌面壁纸作为背景</source>
        <translation>Использовать текущие обои рабочего стола</translation>
    </message>
    <message>
        <source>我的照片</source>
        <translation>Моё фото</translation>
    </message>
    <message>
        <source>点击更换照片</source>
        <translation>Нажмите, чтобы заменить фото</translation>
    </message>
    <message>
        <source>选择一张自己的照片作为背景</source>
        <translation>Выберите своё фото для фона</translation>
    </message>
    <message>
        <source>画面</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>更多设置</source>
        <translation>Дополнительно</translation>
    </message>
</context>
<context>
    <name>dravik::ui::BusyCard</name>
    <message>
        <source>已复制</source>
        <translation>Скопировано</translation>
    </message>
    <message>
        <source>复制链接</source>
        <translation>Копировать ссылку</translation>
    </message>
    <message>
        <source>设置密码</source>
        <translation>Задать пароль</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Не скопировано</translation>
    </message>
</context>
<context>
    <name>dravik::ui::CaptureOverlay</name>
    <message>
        <source>%1 收在这里，点箭头展开，还可自行配置</source>
        <translation>Здесь спрятаны: %1. Нажмите стрелку, чтобы показать их, или настройте панель инструментов.</translation>
    </message>
    <message>
        <source>长截图没有拼出内容，再次操作将输出当前选区</source>
        <translation>Снимок с прокруткой ничего не склеил; повтор выдаст текущее выделение</translation>
    </message>
    <message>
        <source>请先框选要拼接的区域</source>
        <translation>Сначала выделите область для склейки</translation>
    </message>
    <message>
        <source>选区太小，长截图需要一块足够大的区域</source>
        <translation>Выделение слишком мало для снимка с прокруткой</translation>
    </message>
    <message>
        <source>没有拼出内容：滚动页面后再试</source>
        <translation>Пока ничего не склеено: прокрутите страницу и повторите</translation>
    </message>
    <message>
        <source>Shift 切换 · C 复制</source>
        <translation>Shift формат · C копия</translation>
    </message>
    <message>
        <source>滚轮</source>
        <translation>Колесо</translation>
    </message>
    <message>
        <source>调整粗细</source>
        <translation>Изменить толщину</translation>
    </message>
    <message>
        <source>Shift + 拖拽</source>
        <translation>Shift + перетаскивание</translation>
    </message>
    <message>
        <source>保持正方形</source>
        <translation>Квадрат</translation>
    </message>
    <message>
        <source>保持正圆</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>起点到光标画直线</source>
        <translation>Прямая от начала до указателя</translation>
    </message>
    <message>
        <source>拖拽</source>
        <translation>Перетаскивание</translation>
    </message>
    <message>
        <source>框选范围，整块高亮</source>
        <translation>Выделите область, чтобы подсветить её</translation>
    </message>
    <message>
        <source>点击 / 拖动</source>
        <translation>Щелчок / перетаскивание</translation>
    </message>
    <message>
        <source>擦除碰到的标注</source>
        <translation>Стереть затронутые пометки</translation>
    </message>
    <message>
        <source>点击</source>
        <translation>Щёлкните</translation>
    </message>
    <message>
        <source>添加序号</source>
        <translation>Добавить номер</translation>
    </message>
    <message>
        <source>给选中的序号输入文字</source>
        <translation>Ввести текст для выбранного номера</translation>
    </message>
    <message>
        <source>调整字号</source>
        <translation>Изменить размер шрифта</translation>
    </message>
    <message>
        <source>框选要打码的区域</source>
        <translation>Выделите область, которую скрыть</translation>
    </message>
    <message>
        <source>调整马赛克 / 模糊强度</source>
        <translation>Изменить силу мозаики / размытия</translation>
    </message>
    <message>
        <source>框选</source>
        <translation>Выделение</translation>
    </message>
    <message>
        <source>用周围背景覆盖遮住内容</source>
        <translation>Закрыть содержимое окружающим фоном</translation>
    </message>
    <message>
        <source>框选高亮区域，周围压暗</source>
        <translation>Выделите область для подсветки; остальное затемнится</translation>
    </message>
    <message>
        <source>正方形 / 正圆</source>
        <translation>Квадрат / круг</translation>
    </message>
    <message>
        <source>输入文字</source>
        <translation>Ввод текста</translation>
    </message>
    <message>
        <source>在属性栏输入后立即出现水印</source>
        <translation>Введите текст в панели свойств — водяной знак появится сразу</translation>
    </message>
    <message>
        <source>点击时间块</source>
        <translation>Щелчок по блоку времени</translation>
    </message>
    <message>
        <source>插入当前时间（退格整块删除）</source>
        <translation>Вставить текущее время (Backspace удаляет весь блок)</translation>
    </message>
    <message>
        <source>调整透明度</source>
        <translation>Изменить непрозрачность</translation>
    </message>
    <message>
        <source>Shift + 滚轮</source>
        <translation>Shift + колесо</translation>
    </message>
    <message>
        <source>调整大小</source>
        <translation>Изменить размер</translation>
    </message>
    <message>
        <source>框选要放大的区域</source>
        <translation>Выделите область для увеличения</translation>
    </message>
    <message>
        <source>调整放大倍数</source>
        <translation>Изменить масштаб</translation>
    </message>
    <message>
        <source>添加文字</source>
        <translation>Добавить текст</translation>
    </message>
    <message>
        <source>快速录制</source>
        <translation>Быстрая запись</translation>
    </message>
    <message>
        <source>光标 / 点击 / 按键录进画面，录完弹出保存框</source>
        <translation>Указатель, щелчки и клавиши попадают в видео; затем выбор места сохранения</translation>
    </message>
    <message>
        <source>录制 GIF</source>
        <translation>Записать GIF</translation>
    </message>
    <message>
        <source>同上，录完自动转成动图</source>
        <translation>То же, затем преобразование в GIF</translation>
    </message>
    <message>
        <source>录制并编辑</source>
        <translation>Записать и изменить</translation>
    </message>
    <message>
        <source>光标 / 按键不烧录进画面，录完进编辑页加特效</source>
        <translation>Указатель и клавиши отдельно; после записи откроется редактор для эффектов</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Весь экран</translation>
    </message>
    <message>
        <source>调整录制范围</source>
        <translation>Изменить область записи</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>取消录屏</source>
        <translation>Отменить запись</translation>
    </message>
    <message>
        <source>拖拽文字</source>
        <translation>Провести по тексту</translation>
    </message>
    <message>
        <source>像文本一样选中（可跨行）</source>
        <translation>Выделить как текст (можно несколько строк)</translation>
    </message>
    <message>
        <source>点击文字</source>
        <translation>Щелчок по тексту</translation>
    </message>
    <message>
        <source>选中整行（Ctrl / Shift 多选）</source>
        <translation>Выделить строку (Ctrl / Shift — несколько)</translation>
    </message>
    <message>
        <source>复制所选文字（没选 = 全部）</source>
        <translation>Копировать выделенный текст (без выделения — весь)</translation>
    </message>
    <message>
        <source>关闭文字识别</source>
        <translation>Закрыть распознавание текста</translation>
    </message>
    <message>
        <source>取消截图</source>
        <translation>Отменить снимок</translation>
    </message>
    <message>
        <source>快速复制</source>
        <translation>Быстрое копирование</translation>
    </message>
    <message>
        <source>框选全屏</source>
        <translation>Выделить весь экран</translation>
    </message>
    <message>
        <source>复制选区</source>
        <translation>Копировать выделение</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>Сохранить снимок</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Закрепить</translation>
    </message>
    <message>
        <source>上一个历史截图</source>
        <translation>Предыдущий снимок из истории</translation>
    </message>
    <message>
        <source>下一个历史截图</source>
        <translation>Следующий снимок из истории</translation>
    </message>
    <message>
        <source>请先拖拽选定识别区域</source>
        <translation>Сначала выделите область для распознавания</translation>
    </message>
    <message>
        <source>正在识别...</source>
        <translation>Распознавание…</translation>
    </message>
    <message>
        <source>文字识别失败，请重试</source>
        <translation>Не удалось распознать текст. Повторите.</translation>
    </message>
    <message>
        <source>未识别到文字，请重试</source>
        <translation>Текст не найден. Повторите.</translation>
    </message>
    <message>
        <source>已复制全部文字</source>
        <translation>Весь текст скопирован</translation>
    </message>
    <message>
        <source>已复制所选文字</source>
        <translation>Выделенный текст скопирован</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>Не удалось записать в буфер обмена. Попробуйте ещё раз</translation>
    </message>
    <message>
        <source>现在滚动页面，滚完按 Enter</source>
        <translation>Прокрутите страницу, затем нажмите Enter</translation>
    </message>
    <message>
        <source>有些行没能拼上：往回滚动，再慢一些</source>
        <translation>Строки теряются: прокрутите назад, медленнее</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ColorBoard</name>
    <message>
        <source>十六进制颜色值（例如 F93442）</source>
        <translation>Шестнадцатеричное значение цвета (например, F93442)</translation>
    </message>
    <message>
        <source>色板</source>
        <translation>Палитра</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>恢复成默认的 10 个预设色（自己加的、删掉的、排过序的都还原）</source>
        <translation>Вернуть 10 стандартных цветов (отменяет добавления, удаления и перестановки)</translation>
    </message>
    <message>
        <source>色板是空的：点 ＋ 加入当前颜色，或点「重置」恢复默认。按住色块拖动可以调整顺序</source>
        <translation>Палитра пуста. Нажмите ＋, чтобы добавить текущий цвет, или «Сбросить». Цвета можно перетаскивать.</translation>
    </message>
</context>
<context>
    <name>dravik::ui::EditCanvas</name>
    <message>
        <source>裁切区域无效</source>
        <translation>Недопустимая область обрезки</translation>
    </message>
    <message>
        <source>裁剪完成</source>
        <translation>Обрезано</translation>
    </message>
</context>
<context>
    <name>dravik::ui::EditHomeWindow</name>
    <message>
        <source>点击选择图片，或把图片拖到这里</source>
        <translation>Нажмите, чтобы выбрать изображение, или перетащите его сюда</translation>
    </message>
    <message>
        <source>支持 PNG / JPG / WebP / BMP / GIF</source>
        <translation>PNG, JPG, WebP, BMP и GIF</translation>
    </message>
    <message>
        <source>图片编辑</source>
        <translation>Редактор изображений</translation>
    </message>
    <message>
        <source>选一张图片开始：加背景、裁剪、拼接、标注，一次完成。</source>
        <translation>Выберите изображение: фон, обрезка, склейка и пометки в одном месте.</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Выбрать изображение</translation>
    </message>
    <message>
        <source>从剪贴板打开</source>
        <translation>Открыть из буфера обмена</translation>
    </message>
    <message>
        <source>最近的截图</source>
        <translation>Недавние снимки</translation>
    </message>
    <message>
        <source>查看全部</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <source>还没有截图历史。截一张图，它就会出现在这里。</source>
        <translation>Снимков пока нет. Сделайте снимок — он появится здесь.</translation>
    </message>
    <message>
        <source>查看全部（%1）</source>
        <translation>Показать все (%1)</translation>
    </message>
    <message>
        <source>%1（图像缺失）</source>
        <translation>%1 (изображение отсутствует)</translation>
    </message>
    <message>
        <source>删除这条历史</source>
        <translation>Удалить запись</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>这张截图和它的文件会被删除，无法恢复。</source>
        <translation>Снимок и его файл будут удалены безвозвратно.</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Не удалось удалить</translation>
    </message>
    <message>
        <source>这条历史没有删除，它可能已不存在，或文件无法写入。</source>
        <translation>Запись не удалена. Возможно, её уже нет или файл защищён от записи.</translation>
    </message>
    <message>
        <source>选择要编辑的图片</source>
        <translation>Выберите изображение для редактирования</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</source>
        <translation>Изображения (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</translation>
    </message>
</context>
<context>
    <name>dravik::ui::EditNoticeBar</name>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>dravik::ui::EditWindow</name>
    <message>
        <source>图片编辑</source>
        <translation>Редактор изображений</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>适应窗口</source>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <source>%1 × %2 px</source>
        <translation>%1 × %2 пкс</translation>
    </message>
    <message>
        <source>展开侧边栏</source>
        <translation>Показать боковую панель</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Закрепить</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>收起侧边栏</source>
        <translation>Скрыть боковую панель</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>Обрезка</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>拼接</source>
        <translation>Склейка</translation>
    </message>
    <message>
        <source>标注</source>
        <translation>Пометки</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>选择一个工具后，在这里调整它的样式。</source>
        <translation>Выберите инструмент, чтобы настроить его стиль здесь.</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Стиль</translation>
    </message>
    <message>
        <source>比例</source>
        <translation>Пропорции</translation>
    </message>
    <message>
        <source>自由</source>
        <translation>Свободно</translation>
    </message>
    <message>
        <source>原始</source>
        <translation>Исходные</translation>
    </message>
    <message>
        <source>旋转与翻转</source>
        <translation>Поворот и отражение</translation>
    </message>
    <message>
        <source>向左旋转 90°</source>
        <translation>Повернуть на 90° влево</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>旋转图片</source>
        <translation>Повернуть изображение</translation>
    </message>
    <message>
        <source>旋转需要先将背景和标注合成到图片上，合成后背景和标注将无法编辑。是否继续？</source>
        <translation>При повороте фон и пометки будут вплавлены в изображение и станут недоступны для правки. Продолжить?</translation>
    </message>
    <message>
        <source>镜像翻转</source>
        <translation>Отразить изображение</translation>
    </message>
    <message>
        <source>翻转需要先将背景和标注合成到图片上，合成后背景和标注将无法编辑。是否继续？</source>
        <translation>При отражении фон и пометки будут вплавлены в изображение и станут недоступны для правки. Продолжить?</translation>
    </message>
    <message>
        <source>合并</source>
        <translation>Объединить</translation>
    </message>
    <message>
        <source>留在拼接</source>
        <translation>Остаться в склейке</translation>
    </message>
    <message>
        <source>先合并成一张图片</source>
        <translation>Сначала объединить в одно изображение</translation>
    </message>
    <message>
        <source>裁剪和旋转要先把拼接的图片合并成一张图片，图片之间的空隙会变成透明。合并后就不能再单独调整每张图的位置和大小了。</source>
        <translation>Перед обрезкой и поворотом склеенные изображения объединяются в одно; промежутки станут прозрачными. После этого двигать и масштабировать изображения по отдельности будет нельзя.</translation>
    </message>
    <message>
        <source>选择截图</source>
        <translation>Выбрать снимок</translation>
    </message>
    <message>
        <source>导入图片</source>
        <translation>Импортировать изображение</translation>
    </message>
    <message>
        <source>自动吸附</source>
        <translation>Привязка</translation>
    </message>
    <message>
        <source>拼合</source>
        <translation>Объединить</translation>
    </message>
    <message>
        <source>拖入图片或点上面的按钮添加；拖动图片移动位置，拖四角缩放，点右上角 × 删除。</source>
        <translation>Перетащите изображения сюда или воспользуйтесь кнопками выше. Перетаскивайте изображение, чтобы переместить его, углы — чтобы масштабировать, × — чтобы удалить.</translation>
    </message>
    <message>
        <source>图片可以随时回到这里继续调整位置和大小，标注不会跟着动。裁剪和旋转前要先点「拼合」合成一张图片，空隙会变成透明。</source>
        <translation>Сюда можно вернуться в любой момент, чтобы двигать и масштабировать изображения; пометки при этом не смещаются. Перед обрезкой или поворотом нажмите «Объединить»; промежутки станут прозрачными.</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</source>
        <translation>Изображения (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</translation>
    </message>
    <message numerus="yes">
        <source>已插入 %n 张</source>
        <translation>
            <numerusform>Вставлено %n изображение</numerusform>
            <numerusform>Вставлено %n изображения</numerusform>
            <numerusform>Вставлено %n изображений</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dravik::ui::FeedbackDialog</name>
    <message>
        <source>发送反馈</source>
        <translation>Отправить отзыв</translation>
    </message>
    <message>
        <source>告诉我们哪里不对，或者你想要什么。留下邮箱的话，我们会直接回复你。</source>
        <translation>Расскажите, что не так или чего не хватает. Оставьте адрес почты, и мы ответим.</translation>
    </message>
    <message>
        <source>出了问题</source>
        <translation>Проблема</translation>
    </message>
    <message>
        <source>功能建议</source>
        <translation>Предложение</translation>
    </message>
    <message>
        <source>其它咨询</source>
        <translation>Другой вопрос</translation>
    </message>
    <message>
        <source>发生了什么？你期望的是什么？复现步骤越具体越好。</source>
        <translation>Что произошло и чего вы ожидали? Чем точнее шаги, тем лучше.</translation>
    </message>
    <message>
        <source>联系邮箱（可选，用于回复你）</source>
        <translation>Ваша почта (необязательно, для ответа)</translation>
    </message>
    <message>
        <source>添加截图…</source>
        <translation>Добавить снимок…</translation>
    </message>
    <message>
        <source>粘贴剪贴板里的图</source>
        <translation>Вставить изображение из буфера</translation>
    </message>
    <message>
        <source>附带环境信息</source>
        <translation>Приложить сведения о системе</translation>
    </message>
    <message>
        <source>附带最近的运行日志（最多 500 KB）</source>
        <translation>Приложить недавний журнал (до 500 КБ)</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>选择截图</source>
        <translation>Выбрать снимок</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.webp *.bmp *.gif)</source>
        <translation>Изображения (*.png *.jpg *.jpeg *.webp *.bmp *.gif)</translation>
    </message>
    <message>
        <source>这张图读不出来：%1</source>
        <translation>Не удаётся прочитать изображение: %1</translation>
    </message>
    <message>
        <source>剪贴板里没有图片。</source>
        <translation>В буфере обмена нет изображения.</translation>
    </message>
    <message>
        <source>发送中…</source>
        <translation>Отправка…</translation>
    </message>
    <message>
        <source>请多写几个字，让我们知道发生了什么。</source>
        <translation>Напишите чуть подробнее, чтобы мы поняли, что случилось.</translation>
    </message>
    <message>
        <source>邮箱格式不对（可以留空）。</source>
        <translation>Неверный адрес почты (поле можно оставить пустым).</translation>
    </message>
    <message>
        <source>反馈服务暂时不可用。</source>
        <translation>Сервис отзывов сейчас недоступен.</translation>
    </message>
    <message>
        <source>已收到，谢谢！反馈编号 %1。</source>
        <translation>Получено, спасибо! Номер отзыва %1.</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>最近发得有点频繁，请稍后再试（内容还在）。</source>
        <translation>Вы отправляли слишком часто. Повторите позже (текст сохранён).</translation>
    </message>
    <message>
        <source>网络出错了，内容还在，可以再试一次。</source>
        <translation>Ошибка сети. Текст сохранён, можно повторить.</translation>
    </message>
    <message>
        <source>发送失败（%1），内容还在，可以再试一次。</source>
        <translation>Не удалось отправить (%1). Текст сохранён, можно повторить.</translation>
    </message>
    <message numerus="yes">
        <source>
有 %n 个附件没传上去，文字内容已完整收到。</source>
        <translation>
            <numerusform>
%n вложение не загрузилось; сообщение получено полностью.</numerusform>
            <numerusform>
%n вложения не загрузились; сообщение получено полностью.</numerusform>
            <numerusform>
%n вложений не загрузились; сообщение получено полностью.</numerusform>
        </translation>
    </message>
    <message>
        <source>发送失败（%1），内容还在，可以再试一次，或发邮件到%2。</source>
        <translation>Не удалось отправить (%1). Текст сохранён; повторите или напишите на %2.</translation>
    </message>
    <message numerus="yes">
        <source>最多添加 %n 张截图。</source>
        <translation>
            <numerusform>Можно добавить не больше %n снимка.</numerusform>
            <numerusform>Можно добавить не больше %n снимков.</numerusform>
            <numerusform>Можно добавить не больше %n снимков.</numerusform>
        </translation>
    </message>
    <message>
        <source>没有配置在线服务，反馈发不出去（内容还在）。请把 DRAVIK_API_BASE 设为服务地址后重新启动。</source>
        <translation>Онлайн-сервис не настроен, поэтому отзыв не отправить (текст сохранён). Укажите адрес сервиса в DRAVIK_API_BASE и перезапустите программу.</translation>
    </message>
</context>
<context>
    <name>dravik::ui::FrameSource</name>
    <message>
        <source>读不到视频画面</source>
        <translation>Не удаётся прочитать видеоизображение</translation>
    </message>
</context>
<context>
    <name>dravik::ui::HistoryWindow</name>
    <message>
        <source>无法读取图像</source>
        <translation>Не удаётся прочитать изображение</translation>
    </message>
    <message>
        <source>无法读取这张截图的图像文件，它可能已损坏。</source>
        <translation>Не удаётся прочитать файл изображения этого снимка. Возможно, он повреждён.</translation>
    </message>
    <message>
        <source>无法读取这张截图的图像文件，它可能已损坏：%1
请从备份恢复这个文件，或删除这条记录。</source>
        <translation>Не удаётся прочитать файл изображения этого снимка. Возможно, он повреждён: %1
Восстановите файл из резервной копии или удалите эту запись.</translation>
    </message>
    <message>
        <source>截图历史</source>
        <translation>История снимков</translation>
    </message>
    <message>
        <source>占用 %1</source>
        <translation>%1 занято</translation>
    </message>
    <message>
        <source>不到 1 MB</source>
        <translation>Меньше 1 МБ</translation>
    </message>
    <message>
        <source>文字索引 %1 / %2</source>
        <translation>Текстовый индекс %1 / %2</translation>
    </message>
    <message>
        <source>操作指南和录制工程会一并删除，无法恢复；你自己保存的视频 / GIF 文件不会被删除。</source>
        <translation>Руководства и проекты записи тоже удаляются безвозвратно; видео и GIF, сохранённые вами, останутся.</translation>
    </message>
    <message>
        <source>只删除历史记录和缩略图，视频 / GIF 文件本身不会被删除。</source>
        <translation>Удаляются только запись и миниатюра; сам файл видео или GIF остаётся.</translation>
    </message>
    <message>
        <source>原图和缩略图会一并删除，无法恢复。</source>
        <translation>Исходное изображение и миниатюра тоже удаляются безвозвратно.</translation>
    </message>
    <message>
        <source>确定删除这条截图历史吗？</source>
        <translation>Удалить эту запись из истории?</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>删除截图历史</source>
        <translation>Удалить из истории</translation>
    </message>
    <message>
        <source>无法删除：历史记录没有写入磁盘，记录保持不变。</source>
        <translation>Удалить не удалось: историю не удалось записать на диск, ничего не изменилось.</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>无法写入：%1</source>
        <translation>Не удаётся записать: %1</translation>
    </message>
    <message>
        <source>显示侧栏</source>
        <translation>Показать боковую панель</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>缩略图大小</source>
        <translation>Размер миниатюр</translation>
    </message>
    <message>
        <source>排列方式</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>最新在前</source>
        <translation>Сначала новые</translation>
    </message>
    <message>
        <source>搜索：文字、#标签、app:应用</source>
        <translation>Поиск: текст, #метка, app:приложение</translation>
    </message>
    <message>
        <source>最早在前</source>
        <translation>Сначала старые</translation>
    </message>
    <message>
        <source>历史</source>
        <translation>История</translation>
    </message>
    <message>
        <source>收起侧栏</source>
        <translation>Скрыть боковую панель</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>等高行</source>
        <translation>Строки</translation>
    </message>
    <message>
        <source>列表</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>返回网格（Esc）</source>
        <translation>Вернуться к сетке (Esc)</translation>
    </message>
    <message>
        <source>下载（另存为…）</source>
        <translation>Скачать (Сохранить как…)</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>上一张（←）</source>
        <translation>Назад (←)</translation>
    </message>
    <message>
        <source>下一张（→）</source>
        <translation>Вперёд (→)</translation>
    </message>
    <message>
        <source>信息面板</source>
        <translation>Панель сведений</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>拖拽</source>
        <translation>Перетаскивание</translation>
    </message>
    <message>
        <source>按住拖到其它应用或文件管理器里</source>
        <translation>Перетащите в другое приложение или файловый менеджер</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Закрепить</translation>
    </message>
    <message>
        <source>分享…</source>
        <translation>Поделиться…</translation>
    </message>
    <message>
        <source>复制图片</source>
        <translation>Копировать изображение</translation>
    </message>
    <message>
        <source>上传到云并复制链接</source>
        <translation>Загрузить и скопировать ссылку</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>添加备注（可用于搜索）</source>
        <translation>Добавить заметку (участвует в поиске)</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Метки</translation>
    </message>
    <message>
        <source>＋ 添加标签</source>
        <translation>＋ Метка</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>分享记录</source>
        <translation>Ссылки</translation>
    </message>
    <message>
        <source>图中文字</source>
        <translation>Текст на изображении</translation>
    </message>
    <message>
        <source>复制文字</source>
        <translation>Копировать текст</translation>
    </message>
    <message>
        <source>没有识别到文字</source>
        <translation>Текст не найден</translation>
    </message>
    <message>
        <source>还没有历史记录。截图、录屏或录制指南之后，它们会出现在这里。
也可以把图片拖进来导入。</source>
        <translation>История пуста. Здесь появятся ваши снимки, записи экрана и руководства.
Можно также перетащить сюда изображения для импорта.</translation>
    </message>
    <message>
        <source>没有符合条件的记录。</source>
        <translation>Ничего не найдено.</translation>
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
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>昨天</source>
        <translation>Вчера</translation>
    </message>
    <message>
        <source>%1 · %2 张</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>加标签</source>
        <translation>Пометить</translation>
    </message>
    <message>
        <source>分享</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>取消选择</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <source>添加标签</source>
        <translation>Добавить метку</translation>
    </message>
    <message>
        <source>取消收藏</source>
        <translation>Убрать из избранного</translation>
    </message>
    <message>
        <source>已上传</source>
        <translation>Загружено</translation>
    </message>
    <message>
        <source>未上传</source>
        <translation>Не загружено</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>指南</source>
        <translation>Руководства</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>近 7 天</source>
        <translation>Последние 7 дней</translation>
    </message>
    <message>
        <source>近 30 天</source>
        <translation>Последние 30 дней</translation>
    </message>
    <message>
        <source>重命名标签…</source>
        <translation>Переименовать метку…</translation>
    </message>
    <message>
        <source>删除标签</source>
        <translation>Удалить метку</translation>
    </message>
    <message>
        <source>重命名标签</source>
        <translation>Переименовать метку</translation>
    </message>
    <message>
        <source>把标签「%1」改名为（改成已有的标签名 = 合并）：</source>
        <translation>Новое имя метки «%1» (имя существующей метки объединит их):</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>从所有截图上移除标签「%1」吗？

截图本身不会被删除。</source>
        <translation>Убрать метку «%1» со всех снимков?

Сами снимки останутся.</translation>
    </message>
    <message>
        <source>分享记录 · %1</source>
        <translation>Ссылки · %1</translation>
    </message>
    <message>
        <source>已复制 ✓</source>
        <translation>Скопировано ✓</translation>
    </message>
    <message>
        <source>点击复制链接</source>
        <translation>Нажмите, чтобы скопировать ссылку</translation>
    </message>
    <message>
        <source>永久</source>
        <translation>Бессрочно</translation>
    </message>
    <message>
        <source>%1 过期</source>
        <translation>Истекло %1</translation>
    </message>
    <message>
        <source>%1 到期</source>
        <translation>Истекает %1</translation>
    </message>
    <message>
        <source>有密码</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>被举报</source>
        <translation>Есть жалоба</translation>
    </message>
    <message>
        <source>重命名云端文件…</source>
        <translation>Переименовать файл в облаке…</translation>
    </message>
    <message>
        <source>重命名云端文件</source>
        <translation>Переименовать файл в облаке</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>复制链接</source>
        <translation>Копировать ссылку</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>链接设置…</source>
        <translation>Параметры ссылки…</translation>
    </message>
    <message>
        <source>作废链接…</source>
        <translation>Отключить ссылку…</translation>
    </message>
    <message>
        <source>作废链接</source>
        <translation>Отключить ссылку</translation>
    </message>
    <message>
        <source>作废这条链接？访客将无法再打开，云端文件仍保留。</source>
        <translation>Отключить эту ссылку? Посетители больше не смогут её открыть; файл останется в облаке.</translation>
    </message>
    <message>
        <source>作废</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>从云端删除…</source>
        <translation>Удалить из облака…</translation>
    </message>
    <message>
        <source>从云端删除</source>
        <translation>Удалить из облака</translation>
    </message>
    <message>
        <source>从云端删除这个文件？链接会立即失效，本机历史记录仍保留。</source>
        <translation>Удалить файл из облака? Ссылка сразу перестанет работать; запись на этом компьютере останется.</translation>
    </message>
    <message>
        <source>移除记录</source>
        <translation>Убрать запись</translation>
    </message>
    <message>
        <source>收起更早的记录</source>
        <translation>Скрыть более ранние</translation>
    </message>
    <message>
        <source>步骤</source>
        <translation>Шаги</translation>
    </message>
    <message>
        <source>时长</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>窗口</source>
        <translation>Окно</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>上传到云并复制链接（内容没变就直接复制已有链接）</source>
        <translation>Загрузить и скопировать ссылку (если ничего не изменилось, копируется прежняя ссылка)</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>Ошибка распознавания</translation>
    </message>
    <message>
        <source>正在识别…</source>
        <translation>Распознавание…</translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation>Сохранить как…</translation>
    </message>
    <message>
        <source>在视频编辑页中打开</source>
        <translation>Открыть в видеоредакторе</translation>
    </message>
    <message>
        <source>在指南编辑页中打开</source>
        <translation>Открыть в редакторе руководств</translation>
    </message>
    <message>
        <source>图像缺失</source>
        <translation>Изображение отсутствует</translation>
    </message>
    <message>
        <source>已封禁</source>
        <translation>Заблокировано</translation>
    </message>
    <message>
        <source>复核中</source>
        <translation>На проверке</translation>
    </message>
    <message>
        <source>已从云端删除</source>
        <translation>Удалено из облака</translation>
    </message>
    <message>
        <source>已作废</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>已过期</source>
        <translation>Истекло</translation>
    </message>
    <message>
        <source>有效</source>
        <translation>Действует</translation>
    </message>
    <message numerus="yes">
        <source>确定删除选中的 %n 条截图历史吗？</source>
        <translation>
            <numerusform>Удалить %n выбранную запись?</numerusform>
            <numerusform>Удалить %n выбранные записи?</numerusform>
            <numerusform>Удалить %n выбранных записей?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>给选中的 %n 张截图添加标签：</source>
        <translation>
            <numerusform>Метка для %n выбранного снимка:</numerusform>
            <numerusform>Метка для %n выбранных снимков:</numerusform>
            <numerusform>Метка для %n выбранных снимков:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已选 %n 项</source>
        <translation>
            <numerusform>Выбран %n</numerusform>
            <numerusform>Выбрано %n</numerusform>
            <numerusform>Выбрано %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>显示更早的 %n 条</source>
        <translation>
            <numerusform>Показать ещё %n</numerusform>
            <numerusform>Показать ещё %n</numerusform>
            <numerusform>Показать ещё %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 步</source>
        <translation>
            <numerusform>%n шаг</numerusform>
            <numerusform>%n шага</numerusform>
            <numerusform>%n шагов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个字符</source>
        <translation>
            <numerusform>%n символ</numerusform>
            <numerusform>%n символа</numerusform>
            <numerusform>%n символов</numerusform>
        </translation>
    </message>
    <message>
        <source>在文件夹中显示</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>这台电脑上没有能打开文件夹的程序。请安装一个文件管理器（例如 Thunar、PCManFM 或 Nautilus）。文件位于：%1</source>
        <translation>На этом компьютере нет программы, которая открывает папки. Установите файловый менеджер (например, Thunar, PCManFM или Nautilus). Файл находится здесь: %1</translation>
    </message>
    <message>
        <source>找不到这个文件：%1</source>
        <translation>Файл не найден: %1</translation>
    </message>
    <message>
        <source>无法复制文字</source>
        <translation>Текст не скопирован</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>Не удалось записать в буфер обмена. Попробуйте ещё раз</translation>
    </message>
</context>
<context>
    <name>dravik::ui::LongCaptureToolbar</name>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Закрепить</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>dravik::ui::MediaPreview</name>
    <message>
        <source>播放</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>视频文件缺失</source>
        <translation>Файл видео отсутствует</translation>
    </message>
    <message>
        <source>无法读取这个视频</source>
        <translation>Не удаётся прочитать видео</translation>
    </message>
    <message>
        <source>GIF 文件缺失</source>
        <translation>Файл GIF отсутствует</translation>
    </message>
    <message>
        <source>无法读取这个 GIF</source>
        <translation>Не удаётся прочитать GIF</translation>
    </message>
    <message>
        <source>操作指南缺失或已损坏</source>
        <translation>Руководство отсутствует или повреждено</translation>
    </message>
    <message>
        <source>（未命名）</source>
        <translation>(Без названия)</translation>
    </message>
    <message>
        <source>这份操作指南里还没有可见的步骤</source>
        <translation>В этом руководстве пока нет видимых шагов</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Пауза</translation>
    </message>
</context>
<context>
    <name>dravik::ui::MoreColorsButton</name>
    <message>
        <source>更多颜色 / 我的颜色</source>
        <translation>Другие цвета / мои цвета</translation>
    </message>
</context>
<context>
    <name>dravik::ui::OcrPanel</name>
    <message>
        <source>文字识别</source>
        <translation>Распознавание текста</translation>
    </message>
    <message>
        <source>关闭文字识别（Esc）</source>
        <translation>Закрыть распознавание текста (Esc)</translation>
    </message>
    <message>
        <source>复制全部</source>
        <translation>Копировать всё</translation>
    </message>
    <message numerus="yes">
        <source>%n 行</source>
        <translation>
            <numerusform>%n строка</numerusform>
            <numerusform>%n строки</numerusform>
            <numerusform>%n строк</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>复制所选（%n 行）</source>
        <translation>
            <numerusform>Копировать выделенное (%n строка)</numerusform>
            <numerusform>Копировать выделенное (%n строки)</numerusform>
            <numerusform>Копировать выделенное (%n строк)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dravik::ui::PinWindow</name>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>打开标注工具…</source>
        <translation>Пометки…</translation>
    </message>
    <message>
        <source>复制图片</source>
        <translation>Копировать изображение</translation>
    </message>
    <message>
        <source>上传到云</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>复制所选文字</source>
        <translation>Копировать выделенный текст</translation>
    </message>
    <message>
        <source>退出文字选择</source>
        <translation>Выйти из выделения текста</translation>
    </message>
    <message>
        <source>提取文字</source>
        <translation>Распознать текст</translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation>Сохранить как…</translation>
    </message>
    <message>
        <source>解除锁定</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>锁定</source>
        <translation>Заблокировать</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>阴影</source>
        <translation>Тень</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Скругление</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>点击穿透</source>
        <translation>Пропуск щелчков</translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation>Распознавание текста…</translation>
    </message>
    <message>
        <source>文字识别失败</source>
        <translation>Не удалось распознать текст</translation>
    </message>
    <message>
        <source>没有识别到文字</source>
        <translation>Текст не найден</translation>
    </message>
    <message>
        <source>拖动选取文字 · %1 复制 · Esc 退出</source>
        <translation>Проведите, чтобы выделить · %1 — копировать · Esc — выход</translation>
    </message>
    <message>
        <source>已复制所选文字</source>
        <translation>Выделенный текст скопирован</translation>
    </message>
    <message>
        <source>已复制全部文字</source>
        <translation>Весь текст скопирован</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>Не удалось записать в буфер обмена. Попробуйте ещё раз</translation>
    </message>
</context>
<context>
    <name>dravik::ui::RecordPanel</name>
    <message>
        <source>摄像头</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>系统音频</source>
        <translation>Системный звук</translation>
    </message>
    <message>
        <source>点击效果</source>
        <translation>Эффект щелчка</translation>
    </message>
    <message>
        <source>按键效果</source>
        <translation>Показ клавиш</translation>
    </message>
    <message>
        <source>快速录制</source>
        <translation>Быстрая запись</translation>
    </message>
    <message>
        <source>录制 GIF</source>
        <translation>Записать GIF</translation>
    </message>
    <message>
        <source>录制并编辑</source>
        <translation>Записать и изменить</translation>
    </message>
    <message>
        <source>声音服务（PulseAudio）没有运行，录不到声音。启动它后重新打开录屏面板。</source>
        <translation>Звуковой сервер (PulseAudio) не запущен, поэтому звук записать нельзя. Запустите его и снова откройте панель записи.</translation>
    </message>
    <message>
        <source>没有找到麦克风：请接入麦克风，并在声音设置里把它选为输入设备。</source>
        <translation>Микрофон не найден: подключите микрофон и выберите его устройством ввода в настройках звука.</translation>
    </message>
    <message>
        <source>没有可用的播放设备，录不到系统声音：请在声音设置里选择一个输出设备。</source>
        <translation>Нет доступного устройства воспроизведения, поэтому системный звук записать нельзя: выберите устройство вывода в настройках звука.</translation>
    </message>
</context>
<context>
    <name>dravik::ui::RecordToolbar</name>
    <message>
        <source>丢弃当前录制内容，重新开始？</source>
        <translation>Удалить эту запись и начать заново?</translation>
    </message>
    <message>
        <source>重新开始</source>
        <translation>Начать заново</translation>
    </message>
    <message>
        <source>结束录制并保存？</source>
        <translation>Остановить запись и сохранить?</translation>
    </message>
    <message>
        <source>终止</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>删除本次录制？无法恢复。</source>
        <translation>Удалить эту запись? Это необратимо.</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>快速</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Видео</translation>
    </message>
</context>
<context>
    <name>dravik::ui::SettingsWindow</name>
    <message>
        <source>Dravik 设置</source>
        <translation>Настройки Dravik</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Закрепить</translation>
    </message>
    <message>
        <source>录屏</source>
        <translation>Запись экрана</translation>
    </message>
    <message>
        <source>指南</source>
        <translation>Руководства</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Горячие клавиши</translation>
    </message>
    <message>
        <source>账号与授权</source>
        <translation>Учётная запись</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>未登录</source>
        <translation>Вы не вошли</translation>
    </message>
    <message>
        <source>登录账号后即可使用云空间。</source>
        <translation>Войдите, чтобы пользоваться облачным хранилищем.</translation>
    </message>
    <message>
        <source>登录账号</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>使用云空间需要登录</source>
        <translation>Для облачного хранилища нужно войти</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>在浏览器中登录</source>
        <translation>Войти через браузер</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>账号网页</source>
        <translation>Страница учётной записи</translation>
    </message>
    <message>
        <source>在网页上修改昵称和头像，管理云空间里的上传。</source>
        <translation>Меняйте имя и аватар и управляйте загрузками на сайте.</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>云空间</source>
        <translation>Облачное хранилище</translation>
    </message>
    <message>
        <source>1 天</source>
        <translation>1 день</translation>
    </message>
    <message>
        <source>7 天</source>
        <translation>7 дней</translation>
    </message>
    <message>
        <source>30 天</source>
        <translation>30 дней</translation>
    </message>
    <message>
        <source>永久</source>
        <translation>Бессрочно</translation>
    </message>
    <message>
        <source>分享链接有效期</source>
        <translation>Срок действия ссылок</translation>
    </message>
    <message>
        <source>新分享链接多久后失效。</source>
        <translation>Сколько действуют новые ссылки.</translation>
    </message>
    <message>
        <source>在浏览器里完成登录。确认码：%1</source>
        <translation>Завершите вход в браузере. Код: %1</translation>
    </message>
    <message>
        <source>刷新中…</source>
        <translation>Обновление…</translation>
    </message>
    <message>
        <source>已刷新</source>
        <translation>Обновлено</translation>
    </message>
    <message>
        <source>删除账号</source>
        <translation>Удалить учётную запись</translation>
    </message>
    <message>
        <source>官网</source>
        <translation>Сайт</translation>
    </message>
    <message>
        <source>帮助与常见问题</source>
        <translation>Справка и ответы на вопросы</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message>
        <source>服务条款</source>
        <translation>Условия использования</translation>
    </message>
    <message>
        <source>反馈邮箱</source>
        <translation>Почта поддержки</translation>
    </message>
    <message>
        <source>已复制 %1</source>
        <translation>%1 скопировано</translation>
    </message>
    <message>
        <source>发送反馈…</source>
        <translation>Отправить отзыв…</translation>
    </message>
    <message>
        <source>意见与问题</source>
        <translation>Вопросы и предложения</translation>
    </message>
    <message>
        <source>写下问题或建议，可附截图；留邮箱我们会回复</source>
        <translation>Опишите проблему или идею, можно со снимками; оставьте почту — мы ответим</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Обновление программы</translation>
    </message>
    <message>
        <source>当前版本 v%1</source>
        <translation>Текущая версия v%1</translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation>Проверять обновления автоматически</translation>
    </message>
    <message>
        <source>框选区域并标注。</source>
        <translation>Выделите область и добавьте пометки.</translation>
    </message>
    <message>
        <source>长截图</source>
        <translation>Снимок с прокруткой</translation>
    </message>
    <message>
        <source>框选后自动滚动拼接。</source>
        <translation>Выделите, затем прокрутите для склейки.</translation>
    </message>
    <message>
        <source>开始 / 停止录屏。</source>
        <translation>Начать / остановить запись экрана.</translation>
    </message>
    <message>
        <source>录制指南</source>
        <translation>Записать руководство</translation>
    </message>
    <message>
        <source>开始 / 结束录制指南。</source>
        <translation>Начать / завершить пошаговое руководство.</translation>
    </message>
    <message>
        <source>贴图剪贴板</source>
        <translation>Закрепить буфер обмена</translation>
    </message>
    <message>
        <source>贴剪贴板里的图片。</source>
        <translation>Закрепляет изображение из буфера обмена.</translation>
    </message>
    <message>
        <source>截图历史</source>
        <translation>История снимков</translation>
    </message>
    <message>
        <source>打开截图历史。</source>
        <translation>Открывает историю снимков.</translation>
    </message>
    <message>
        <source>图片编辑</source>
        <translation>Редактор изображений</translation>
    </message>
    <message>
        <source>打开图片编辑。</source>
        <translation>Открывает редактор изображений.</translation>
    </message>
    <message>
        <source>文字识别</source>
        <translation>Распознавание текста</translation>
    </message>
    <message>
        <source>框选后自动识别文字。</source>
        <translation>Выделите область, чтобы распознать текст.</translation>
    </message>
    <message>
        <source>停止录屏（可选）</source>
        <translation>Остановить запись (необязательно)</translation>
    </message>
    <message>
        <source>可选，通常再按「录屏」键即可停止。</source>
        <translation>Необязательно; клавиша записи тоже её останавливает.</translation>
    </message>
    <message>
        <source>框选全屏</source>
        <translation>Выделить весь экран</translation>
    </message>
    <message>
        <source>复制选区</source>
        <translation>Копировать выделение</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>Сохранить снимок</translation>
    </message>
    <message>
        <source>上一个历史</source>
        <translation>Назад по истории</translation>
    </message>
    <message>
        <source>下一个历史</source>
        <translation>Вперёд по истории</translation>
    </message>
    <message>
        <source>恢复默认快捷键</source>
        <translation>Вернуть стандартные сочетания</translation>
    </message>
    <message>
        <source>全局快捷键</source>
        <translation>Глобальные сочетания</translation>
    </message>
    <message>
        <source>截图界面快捷键</source>
        <translation>Сочетания при съёмке</translation>
    </message>
    <message>
        <source>全局快捷键会拦截其它应用里的同一组合。</source>
        <translation>Глобальные сочетания важнее таких же сочетаний в других программах.</translation>
    </message>
    <message>
        <source>与「%1」冲突</source>
        <translation>Конфликтует с «%1»</translation>
    </message>
    <message>
        <source>登录时自动启动</source>
        <translation>Запускать при входе в систему</translation>
    </message>
    <message>
        <source>登录后在系统托盘运行。</source>
        <translation>После входа работает в системном лотке.</translation>
    </message>
    <message>
        <source>设置失败：%1</source>
        <translation>Не удалось изменить: %1</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>向上滚 = 变大</source>
        <translation>Колесо вверх = больше</translation>
    </message>
    <message>
        <source>向下滚 = 变大</source>
        <translation>Колесо вниз = больше</translation>
    </message>
    <message>
        <source>滚轮缩放方向</source>
        <translation>Направление масштаба колесом</translation>
    </message>
    <message>
        <source>缩放、调粗细 / 字号都按这个方向</source>
        <translation>Действует на масштаб, толщину и размер шрифта</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>Разрешения</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>外观与语言</source>
        <translation>Оформление и язык</translation>
    </message>
    <message>
        <source>一键开启全部</source>
        <translation>Разрешить всё</translation>
    </message>
    <message>
        <source>系统权限</source>
        <translation>Системные разрешения</translation>
    </message>
    <message>
        <source>屏幕录制</source>
        <translation>Запись экрана</translation>
    </message>
    <message>
        <source>截图和录屏必需，授权后需重启。</source>
        <translation>Нужно для снимков и записи; после разрешения перезапустите.</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>Специальные возможности</translation>
    </message>
    <message>
        <source>识别窗口内的按钮（可选）。</source>
        <translation>Находит кнопки в окнах (необязательно).</translation>
    </message>
    <message>
        <source>输入监控</source>
        <translation>Отслеживание ввода</translation>
    </message>
    <message>
        <source>录屏时记录鼠标和按键（可选）。</source>
        <translation>Записывает мышь и клавиши во время записи (необязательно).</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>录入麦克风声音（可选）。</source>
        <translation>Записывает микрофон (необязательно).</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>画中画摄像头（可选）。</source>
        <translation>Камера «картинка в картинке» (необязательно).</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>Разрешено</translation>
    </message>
    <message>
        <source>未授权</source>
        <translation>Не разрешено</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Разрешить</translation>
    </message>
    <message>
        <source>去系统设置</source>
        <translation>Открыть параметры системы</translation>
    </message>
    <message>
        <source>已全部授权</source>
        <translation>Всё разрешено</translation>
    </message>
    <message>
        <source>自动识别窗口</source>
        <translation>Находить окна</translation>
    </message>
    <message>
        <source>悬停即框住窗口，点一下采纳。</source>
        <translation>Наведите, чтобы выделить окно, щёлкните, чтобы выбрать.</translation>
    </message>
    <message>
        <source>去授权</source>
        <translation>Разрешить</translation>
    </message>
    <message>
        <source>识别窗口里的按钮 / 输入框</source>
        <translation>Находить кнопки / поля в окнах</translation>
    </message>
    <message>
        <source>需要「辅助功能」权限。</source>
        <translation>Нужны специальные возможности.</translation>
    </message>
    <message>
        <source>显示像素放大镜</source>
        <translation>Показывать лупу</translation>
    </message>
    <message>
        <source>显示取色面板</source>
        <translation>Показывать панель цвета</translation>
    </message>
    <message>
        <source>Shift 切换格式，C 复制。</source>
        <translation>Shift меняет формат, C копирует.</translation>
    </message>
    <message>
        <source>取色格式</source>
        <translation>Формат цвета</translation>
    </message>
    <message>
        <source>截图中包含鼠标指针</source>
        <translation>Включать указатель мыши</translation>
    </message>
    <message>
        <source>显示操作提示</source>
        <translation>Показывать подсказки</translation>
    </message>
    <message>
        <source>工具条显示文字</source>
        <translation>Подписи на панели инструментов</translation>
    </message>
    <message>
        <source>记录截图历史</source>
        <translation>Вести историю снимков</translation>
    </message>
    <message>
        <source>截图时按 , 和 . 翻看。</source>
        <translation>Во время съёмки листайте клавишами , и .</translation>
    </message>
    <message>
        <source>记录截图所在网页的网址</source>
        <translation>Запоминать адрес веб-страницы</translation>
    </message>
    <message>
        <source>给截图历史建立文字索引</source>
        <translation>Индексировать текст в истории</translation>
    </message>
    <message>
        <source>识别历史截图里的文字，支持搜索。</source>
        <translation>Распознаёт текст прошлых снимков для поиска.</translation>
    </message>
    <message>
        <source>90 天</source>
        <translation>90 дней</translation>
    </message>
    <message>
        <source>1 年</source>
        <translation>1 год</translation>
    </message>
    <message>
        <source>历史保留时间</source>
        <translation>Хранить историю</translation>
    </message>
    <message>
        <source>收藏和带标签的不清理。</source>
        <translation>Избранное и снимки с метками сохраняются.</translation>
    </message>
    <message>
        <source>不限制</source>
        <translation>Без ограничений</translation>
    </message>
    <message>
        <source>历史容量上限</source>
        <translation>Предельный размер истории</translation>
    </message>
    <message>
        <source>智能识别</source>
        <translation>Умное распознавание</translation>
    </message>
    <message>
        <source>放大镜与取色</source>
        <translation>Лупа и цвета</translation>
    </message>
    <message>
        <source>截图与历史</source>
        <translation>Съёмка и история</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>贴图初始透明度</source>
        <translation>Начальная непрозрачность закреплённых</translation>
    </message>
    <message>
        <source>Ctrl + 滚轮可随时调整。</source>
        <translation>Ctrl + колесо меняет её в любой момент.</translation>
    </message>
    <message>
        <source>新贴图默认点击穿透</source>
        <translation>Новые закреплённые пропускают щелчки</translation>
    </message>
    <message>
        <source>可在系统托盘图标里取消穿透。</source>
        <translation>Отключается через значок в системном лотке.</translation>
    </message>
    <message>
        <source>录制系统声音</source>
        <translation>Записывать системный звук</translation>
    </message>
    <message>
        <source>录屏面板里的默认值。</source>
        <translation>Значение по умолчанию на панели записи.</translation>
    </message>
    <message>
        <source>点击效果</source>
        <translation>Эффект щелчка</translation>
    </message>
    <message>
        <source>点击处显示涟漪。</source>
        <translation>Показывает волну в месте щелчка.</translation>
    </message>
    <message>
        <source>按键提示</source>
        <translation>Показ клавиш</translation>
    </message>
    <message>
        <source>显示按下的键。</source>
        <translation>Показывает нажатые клавиши.</translation>
    </message>
    <message>
        <source>默认开关</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>麦克风和摄像头在录屏面板里按需开启，首次使用时才会请求权限。</source>
        <translation>Микрофон и камера включаются на панели записи; разрешение запрашивается при первом использовании.</translation>
    </message>
    <message>
        <source>录完自动打开编辑页</source>
        <translation>Открывать редактор после записи</translation>
    </message>
    <message>
        <source>在点击处标出红圈</source>
        <translation>Отмечать щелчки красным кругом</translation>
    </message>
    <message>
        <source>每一步自动加一个标记，可在编辑页修改。</source>
        <translation>Каждый шаг получает метку, её можно изменить в редакторе.</translation>
    </message>
    <message>
        <source>按键触发</source>
        <translation>Клавиша шага</translation>
    </message>
    <message>
        <source>按下这个键时也记一步；清空则只记点击。</source>
        <translation>Эта клавиша тоже записывает шаг; оставьте пустым, чтобы записывать только щелчки.</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>日</source>
        <translation>День</translation>
    </message>
    <message>
        <source>星期</source>
        <translation>День недели</translation>
    </message>
    <message>
        <source>时</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Минута</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Секунда</translation>
    </message>
    <message>
        <source>上午 / 下午</source>
        <translation>AM / PM</translation>
    </message>
    <message>
        <source>窗口标题</source>
        <translation>Заголовок окна</translation>
    </message>
    <message>
        <source>其它</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>应用名</source>
        <translation>Имя приложения</translation>
    </message>
    <message>
        <source>随机字符</source>
        <translation>Случайные символы</translation>
    </message>
    <message>
        <source>自增序号</source>
        <translation>Счётчик</translation>
    </message>
    <message>
        <source>未指定：每次保存时询问位置</source>
        <translation>Не задано: спрашивать каждый раз</translation>
    </message>
    <message>
        <source>选择…</source>
        <translation>Выбрать…</translation>
    </message>
    <message>
        <source>保存位置</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>直接保存到上面的位置</source>
        <translation>Сохранять сразу в эту папку</translation>
    </message>
    <message>
        <source>需先指定文件夹；关闭后每次询问位置。</source>
        <translation>Нужна папка; если выключено, место спрашивается каждый раз.</translation>
    </message>
    <message>
        <source>插入变量</source>
        <translation>Вставить переменную</translation>
    </message>
    <message>
        <source>文件名格式</source>
        <translation>Формат имени файла</translation>
    </message>
    <message>
        <source>点「插入变量」添加。</source>
        <translation>Добавьте через «Вставить переменную».</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Пример</translation>
    </message>
    <message>
        <source>文件名使用 UTC 时间</source>
        <translation>Время UTC в именах файлов</translation>
    </message>
    <message>
        <source>高分屏截图文件名加 @2x</source>
        <translation>Добавлять @2x к снимкам высокой плотности</translation>
    </message>
    <message>
        <source>图片格式</source>
        <translation>Формат изображения</translation>
    </message>
    <message>
        <source>高分屏截图缩放到 1x</source>
        <translation>Уменьшать снимки высокой плотности до 1x</translation>
    </message>
    <message>
        <source>给截图加 1px 边框</source>
        <translation>Добавлять рамку 1 пкс</translation>
    </message>
    <message>
        <source>仅图像</source>
        <translation>Только изображение</translation>
    </message>
    <message>
        <source>图像 + 文件</source>
        <translation>Изображение + файл</translation>
    </message>
    <message>
        <source>仅文件</source>
        <translation>Только файл</translation>
    </message>
    <message>
        <source>复制到剪贴板的形式</source>
        <translation>Копировать в буфер как</translation>
    </message>
    <message>
        <source>带文件适合粘贴到聊天 / 文件管理器。</source>
        <translation>С файлом — удобно вставлять в чаты и файловый менеджер.</translation>
    </message>
    <message>
        <source>文件命名</source>
        <translation>Имена файлов</translation>
    </message>
    <message>
        <source>输出</source>
        <translation>Вывод</translation>
    </message>
    <message>
        <source>选择保存目录</source>
        <translation>Выбрать папку для сохранения</translation>
    </message>
    <message>
        <source>示例窗口</source>
        <translation>Пример окна</translation>
    </message>
    <message>
        <source>示例应用</source>
        <translation>Пример приложения</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>Не удалось записать в буфер обмена. Попробуйте ещё раз</translation>
    </message>
    <message>
        <source>复制地址</source>
        <translation>Копировать адрес</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请选中地址后手动复制。</source>
        <translation>Не удалось записать в буфер обмена. Выделите адрес и скопируйте его вручную.</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>Скопировано</translation>
    </message>
    <message>
        <source>浏览器没有打开？请在浏览器中打开这个地址：</source>
        <translation>Браузер не открылся? Откройте этот адрес в браузере:</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ShareSettingsDialog</name>
    <message>
        <source>不变</source>
        <translation>Как есть</translation>
    </message>
    <message>
        <source>保持当前有效期不变</source>
        <translation>Оставить текущий срок</translation>
    </message>
    <message>
        <source>1 天</source>
        <translation>1 день</translation>
    </message>
    <message>
        <source>1 天后到期</source>
        <translation>Истекает через 1 день</translation>
    </message>
    <message>
        <source>7 天</source>
        <translation>7 дней</translation>
    </message>
    <message>
        <source>7 天后到期</source>
        <translation>Истекает через 7 дней</translation>
    </message>
    <message>
        <source>30 天</source>
        <translation>30 дней</translation>
    </message>
    <message>
        <source>30 天后到期</source>
        <translation>Истекает через 30 дней</translation>
    </message>
    <message>
        <source>90 天</source>
        <translation>90 дней</translation>
    </message>
    <message>
        <source>90 天后到期</source>
        <translation>Истекает через 90 дней</translation>
    </message>
    <message>
        <source>永久</source>
        <translation>Бессрочно</translation>
    </message>
    <message>
        <source>永不过期</source>
        <translation>Бессрочно</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>指定到期日期</source>
        <translation>Выбрать дату окончания</translation>
    </message>
    <message>
        <source>链接设置</source>
        <translation>Параметры ссылки</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>有效期</source>
        <translation>Срок действия</translation>
    </message>
    <message>
        <source>当前：%1</source>
        <translation>Сейчас: %1</translation>
    </message>
    <message>
        <source>访问密码</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>当前：已设置</source>
        <translation>Сейчас: задан</translation>
    </message>
    <message>
        <source>当前：未设置</source>
        <translation>Сейчас: нет</translation>
    </message>
    <message>
        <source>输入新密码以修改</source>
        <translation>Введите новый пароль, чтобы сменить</translation>
    </message>
    <message>
        <source>设置访问密码</source>
        <translation>Задать пароль</translation>
    </message>
    <message>
        <source>显示 / 隐藏密码</source>
        <translation>Показать / скрыть пароль</translation>
    </message>
    <message>
        <source>留空则保持原密码；输入新密码即可修改</source>
        <translation>Оставьте пустым, чтобы сохранить пароль; введите новый, чтобы сменить</translation>
    </message>
    <message>
        <source>可选 · 4–64 个字符，访客需输入密码才能查看</source>
        <translation>Необязательно · 4–64 символа; посетителям нужно будет его ввести</translation>
    </message>
    <message>
        <source>移除密码（任何人都能打开链接）</source>
        <translation>Убрать пароль (открыть сможет любой, у кого есть ссылка)</translation>
    </message>
    <message>
        <source>让链接立即失效</source>
        <translation>Отключить ссылку сейчас</translation>
    </message>
    <message>
        <source>访客将无法再打开，云端文件仍保留</source>
        <translation>Посетители больше не смогут её открыть; файл остаётся в облачном хранилище</translation>
    </message>
    <message>
        <source>立即失效</source>
        <translation>Отключить сейчас</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>Скопировано</translation>
    </message>
    <message>
        <source>让这条分享链接立即失效？已发出去的链接将无法再打开。</source>
        <translation>Отключить ссылку сейчас? Уже отправленные ссылки перестанут работать.</translation>
    </message>
    <message>
        <source>密码需要 4–64 个字符。</source>
        <translation>Пароль должен содержать от 4 до 64 символов.</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Не скопировано</translation>
    </message>
</context>
<context>
    <name>dravik::ui::StepEditorWindow</name>
    <message>
        <source>操作指南 - %1</source>
        <translation>Пошаговое руководство - %1</translation>
    </message>
    <message>
        <source>还没有步骤。点左侧的「＋」添加。</source>
        <translation>Шагов пока нет. Нажмите «＋» слева, чтобы добавить.</translation>
    </message>
    <message>
        <source>找不到这一步的截图文件。</source>
        <translation>Файл снимка этого шага не найден.</translation>
    </message>
    <message>
        <source>新步骤</source>
        <translation>Новый шаг</translation>
    </message>
    <message>
        <source>无法保存图片，没有添加步骤：%1</source>
        <translation>Не удалось сохранить изображение, шаг не добавлен: %1</translation>
    </message>
    <message>
        <source>已删除一个步骤（Ctrl+Z / 撤销可恢复）</source>
        <translation>Шаг удалён (Ctrl+Z или «Отменить» вернёт его)</translation>
    </message>
    <message>
        <source>第一步不能是子步骤</source>
        <translation>Первый шаг не может быть подшагом</translation>
    </message>
    <message>
        <source>已导入 %1 个步骤</source>
        <translation>Импортировано шагов: %1</translation>
    </message>
    <message>
        <source>先在当前步骤上用「马赛克」框住要遮住的内容</source>
        <translation>Сначала выделите «Мозаикой» то, что нужно скрыть на текущем шаге</translation>
    </message>
    <message>
        <source>所有步骤都已经有这些打码了</source>
        <translation>На всех шагах уже есть эти маски</translation>
    </message>
    <message>
        <source>已把 %1 处打码应用到 %2 个步骤</source>
        <translation>Масок применено: %1, шагов: %2</translation>
    </message>
    <message>
        <source>剪贴板里没有图片</source>
        <translation>В буфере обмена нет изображения</translation>
    </message>
    <message>
        <source>无法保存操作指南：%1</source>
        <translation>Не удаётся сохранить руководство: %1</translation>
    </message>
    <message>
        <source>封面</source>
        <translation>Обложка</translation>
    </message>
    <message>
        <source>封面：导出时放在第一页，右侧可以配置</source>
        <translation>Обложка: первая страница при экспорте, настраивается справа</translation>
    </message>
    <message>
        <source>导出时加在第一页</source>
        <translation>Добавляется первой страницей при экспорте</translation>
    </message>
    <message>
        <source>操作指南</source>
        <translation>Пошаговое руководство</translation>
    </message>
    <message>
        <source>显示步骤列表</source>
        <translation>Показать список шагов</translation>
    </message>
    <message>
        <source>文档标题</source>
        <translation>Заголовок документа</translation>
    </message>
    <message>
        <source>撤销标注</source>
        <translation>Отменить пометку</translation>
    </message>
    <message>
        <source>重做标注</source>
        <translation>Повторить пометку</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>预览…</source>
        <translation>Просмотр…</translation>
    </message>
    <message>
        <source>PDF 文档…</source>
        <translation>Документ PDF…</translation>
    </message>
    <message>
        <source>Word 文档…</source>
        <translation>Документ Word…</translation>
    </message>
    <message>
        <source>PowerPoint 演示文稿…</source>
        <translation>Презентация PowerPoint…</translation>
    </message>
    <message>
        <source>HTML 文档…</source>
        <translation>Документ HTML…</translation>
    </message>
    <message>
        <source>Markdown…</source>
        <translation>Markdown…</translation>
    </message>
    <message>
        <source>SCORM 1.2 课件包…</source>
        <translation>Пакет SCORM 1.2…</translation>
    </message>
    <message>
        <source>JSON…</source>
        <translation>JSON…</translation>
    </message>
    <message>
        <source>收起步骤列表</source>
        <translation>Скрыть список шагов</translation>
    </message>
    <message>
        <source>步骤</source>
        <translation>Шаги</translation>
    </message>
    <message>
        <source>撤销步骤操作</source>
        <translation>Отменить изменение шага</translation>
    </message>
    <message>
        <source>重做步骤操作</source>
        <translation>Повторить изменение шага</translation>
    </message>
    <message>
        <source>添加步骤</source>
        <translation>Добавить шаг</translation>
    </message>
    <message>
        <source>文字步骤</source>
        <translation>Текстовый шаг</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Совет</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>粘贴剪贴板里的图片</source>
        <translation>Вставить изображение из буфера</translation>
    </message>
    <message>
        <source>从其他指南导入…</source>
        <translation>Импорт из другого руководства…</translation>
    </message>
    <message>
        <source>选择图片文件…</source>
        <translation>Выбрать файл изображения…</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Выбрать изображение</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>Изображения (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>这是一个文字步骤：在下面填写标题和说明即可。</source>
        <translation>Это текстовый шаг: заполните заголовок и описание ниже.</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>适应窗口</source>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <source>标题与说明</source>
        <translation>Заголовок и описание</translation>
    </message>
    <message>
        <source>收起标题与说明</source>
        <translation>Скрыть заголовок и описание</translation>
    </message>
    <message>
        <source>步骤标题，例如：点击「保存」按钮</source>
        <translation>Заголовок шага, например: Нажмите «Сохранить»</translation>
    </message>
    <message>
        <source>加粗</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>删除线</source>
        <translation>Зачёркнутый</translation>
    </message>
    <message>
        <source>无序列表</source>
        <translation>Маркированный список</translation>
    </message>
    <message>
        <source>有序列表</source>
        <translation>Нумерованный список</translation>
    </message>
    <message>
        <source>插入链接</source>
        <translation>Вставить ссылку</translation>
    </message>
    <message>
        <source>文字颜色</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>背景色</source>
        <translation>Цвет выделения</translation>
    </message>
    <message>
        <source>清除格式</source>
        <translation>Очистить формат</translation>
    </message>
    <message>
        <source>添加说明（可选）：这一步为什么这样做、要注意什么……</source>
        <translation>Добавьте описание (необязательно): зачем этот шаг, на что обратить внимание…</translation>
    </message>
    <message>
        <source>标注</source>
        <translation>Пометки</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>Обрезка</translation>
    </message>
    <message>
        <source>重置点击标记</source>
        <translation>Сбросить отметку щелчка</translation>
    </message>
    <message>
        <source>打码应用到所有步骤</source>
        <translation>Применить маски ко всем шагам</translation>
    </message>
    <message>
        <source>先在当前步骤上用「马赛克」框住要遮住的内容，再点这里：其它步骤的同一位置也会被打码。</source>
        <translation>Сначала выделите «Мозаикой» то, что нужно скрыть на текущем шаге, затем нажмите здесь: то же место скроется и на других шагах.</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Стиль</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <source>没有可导出的步骤（全部被隐藏了）</source>
        <translation>Нет шагов для экспорта (все скрыты)</translation>
    </message>
    <message>
        <source>正在导出…</source>
        <translation>Экспорт…</translation>
    </message>
    <message>
        <source>已导出：%1</source>
        <translation>Экспортировано: %1</translation>
    </message>
    <message>
        <source>无法打开操作指南：%1</source>
        <translation>Не удаётся открыть руководство: %1</translation>
    </message>
    <message>
        <source>没有可预览的步骤（全部被隐藏了）</source>
        <translation>Нет шагов для просмотра (все скрыты)</translation>
    </message>
    <message>
        <source>导出时放在第一页，不占步骤序号</source>
        <translation>Первая страница при экспорте, без номера шага</translation>
    </message>
    <message>
        <source>导出时加一页封面</source>
        <translation>Добавлять обложку при экспорте</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>副标题</source>
        <translation>Подзаголовок</translation>
    </message>
    <message>
        <source>例如：新员工入职操作手册</source>
        <translation>Напр.: Памятка новичку</translation>
    </message>
    <message>
        <source>作者 / 部门</source>
        <translation>Автор / отдел</translation>
    </message>
    <message>
        <source>可选</source>
        <translation>Необязательно</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>例如：2026-10-21（留空用创建日期）</source>
        <translation>2026-10-21 (пусто: дата создания)</translation>
    </message>
    <message>
        <source>强调色</source>
        <translation>Акцентный цвет</translation>
    </message>
    <message>
        <source>徽标</source>
        <translation>Логотип</translation>
    </message>
    <message>
        <source>选择徽标…</source>
        <translation>Выбрать логотип…</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>选择徽标</source>
        <translation>Выбрать логотип</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.webp *.bmp)</source>
        <translation>Изображения (*.png *.jpg *.jpeg *.webp *.bmp)</translation>
    </message>
    <message>
        <source>无法保存徽标：%1</source>
        <translation>Не удаётся сохранить логотип: %1</translation>
    </message>
    <message>
        <source>无徽标</source>
        <translation>Без логотипа</translation>
    </message>
    <message>
        <source>无法保存裁剪后的图片，已撤销裁剪：%1</source>
        <translation>Не удалось сохранить обрезанное изображение, обрезка отменена: %1</translation>
    </message>
    <message>
        <source>块标题（留空显示「提示 / 警告 / 备注」）</source>
        <translation>Заголовок блока (пусто — «Совет / Внимание / Примечание»)</translation>
    </message>
    <message>
        <source>块内容：补充说明（可选）</source>
        <translation>Текст блока: пояснение (необязательно)</translation>
    </message>
    <message>
        <source>链接地址（只支持 http / https）</source>
        <translation>Адрес ссылки (только http / https)</translation>
    </message>
    <message>
        <source>链接只支持 http 或 https 地址</source>
        <translation>Ссылка должна быть адресом http или https</translation>
    </message>
    <message>
        <source>撤销输入</source>
        <translation>Отменить ввод</translation>
    </message>
    <message>
        <source>重做输入</source>
        <translation>Повторить ввод</translation>
    </message>
    <message>
        <source>展开标题与说明</source>
        <translation>Показать заголовок и описание</translation>
    </message>
    <message>
        <source>封面未启用 · 导出时不含这一页</source>
        <translation>Обложка выключена · в экспорт не входит</translation>
    </message>
    <message>
        <source>在下方填写内容</source>
        <translation>Заполните содержимое ниже</translation>
    </message>
    <message>
        <source>在下方填写标题和说明</source>
        <translation>Заполните заголовок и описание ниже</translation>
    </message>
    <message>
        <source>已隐藏 · 导出时跳过</source>
        <translation>Скрыт · пропускается при экспорте</translation>
    </message>
    <message numerus="yes">
        <source>%n 步</source>
        <translation>
            <numerusform>%n шаг</numerusform>
            <numerusform>%n шага</numerusform>
            <numerusform>%n шагов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共 %n 步</source>
        <translation>
            <numerusform>%n шаг</numerusform>
            <numerusform>%n шага</numerusform>
            <numerusform>%n шагов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dravik::ui::StepImportDialog</name>
    <message>
        <source>从其他指南导入步骤</source>
        <translation>Импорт шагов из другого руководства</translation>
    </message>
    <message>
        <source>选择文件夹…</source>
        <translation>Выбрать папку…</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>全不选</source>
        <translation>Снять все</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>选择一份操作指南的文件夹</source>
        <translation>Выберите папку руководства</translation>
    </message>
    <message>
        <source>这个文件夹里没有操作指南（缺少 doc.json）</source>
        <translation>В папке нет руководства (нет doc.json)</translation>
    </message>
    <message>
        <source>还没有其他的操作指南。可以点「选择文件夹…」指定一份。</source>
        <translation>Других руководств пока нет. Укажите папку через «Выбрать папку…».</translation>
    </message>
    <message>
        <source>读不出这份操作指南</source>
        <translation>Не удаётся прочитать руководство</translation>
    </message>
    <message>
        <source>（无标题）</source>
        <translation>(Без названия)</translation>
    </message>
    <message numerus="yes">
        <source>%1（%n 步）</source>
        <translation>
            <numerusform>%1 (%n шаг)</numerusform>
            <numerusform>%1 (%n шага)</numerusform>
            <numerusform>%1 (%n шагов)</numerusform>
        </translation>
    </message>
    <message>
        <source>[提示块] %1</source>
        <translation>[Выноска] %1</translation>
    </message>
    <message>
        <source>[文字] %1</source>
        <translation>[Текст] %1</translation>
    </message>
</context>
<context>
    <name>dravik::ui::StepListView</name>
    <message>
        <source>在文档中显示</source>
        <translation>Показывать в документе</translation>
    </message>
    <message>
        <source>在文档中隐藏</source>
        <translation>Скрыть в документе</translation>
    </message>
    <message>
        <source>提升为顶层步骤</source>
        <translation>Сделать основным шагом</translation>
    </message>
    <message>
        <source>设为子步骤</source>
        <translation>Сделать подшагом</translation>
    </message>
    <message>
        <source>复制步骤</source>
        <translation>Дублировать шаг</translation>
    </message>
    <message>
        <source>在下方插入文字步骤</source>
        <translation>Вставить текстовый шаг ниже</translation>
    </message>
    <message>
        <source>普通文字步骤</source>
        <translation>Обычный текстовый шаг</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Совет</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>在下方插入提示块</source>
        <translation>Вставить выноску ниже</translation>
    </message>
    <message>
        <source>块类型</source>
        <translation>Тип блока</translation>
    </message>
    <message>
        <source>删除步骤</source>
        <translation>Удалить шаг</translation>
    </message>
</context>
<context>
    <name>dravik::ui::StepPreviewWindow</name>
    <message>
        <source>预览 - %1</source>
        <translation>Просмотр - %1</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>返回编辑</source>
        <translation>Вернуться к правке</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>PDF 文档…</source>
        <translation>Документ PDF…</translation>
    </message>
    <message>
        <source>Word 文档…</source>
        <translation>Документ Word…</translation>
    </message>
    <message>
        <source>PowerPoint 演示文稿…</source>
        <translation>Презентация PowerPoint…</translation>
    </message>
    <message>
        <source>HTML 文档…</source>
        <translation>Документ HTML…</translation>
    </message>
    <message>
        <source>Markdown…</source>
        <translation>Markdown…</translation>
    </message>
    <message>
        <source>SCORM 1.2 课件包…</source>
        <translation>Пакет SCORM 1.2…</translation>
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
        <translation>Отмена</translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Готово</translation>
    </message>
    <message numerus="yes">
        <source>已忽略 %n 次点击（拖拽 / 所选应用之外 / 暂停期间）</source>
        <translation>
            <numerusform>Пропущен %n щелчок (перетаскивание, вне выбранного приложения или на паузе)</numerusform>
            <numerusform>Пропущено %n щелчка (перетаскивание, вне выбранного приложения или на паузе)</numerusform>
            <numerusform>Пропущено %n щелчков (перетаскивание, вне выбранного приложения или на паузе)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已暂停 · %n 步</source>
        <translation>
            <numerusform>Пауза · %n шаг</numerusform>
            <numerusform>Пауза · %n шага</numerusform>
            <numerusform>Пауза · %n шагов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已记录 %n 步</source>
        <translation>
            <numerusform>Записан %n шаг</numerusform>
            <numerusform>Записано %n шага</numerusform>
            <numerusform>Записано %n шагов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>丢弃已记录的 %n 个步骤？无法恢复。</source>
        <translation>
            <numerusform>Удалить %n записанный шаг? Это необратимо.</numerusform>
            <numerusform>Удалить %n записанных шага? Это необратимо.</numerusform>
            <numerusform>Удалить %n записанных шагов? Это необратимо.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dravik::ui::ThicknessCapsule</name>
    <message>
        <source>线宽（悬停滚轮调整）</source>
        <translation>Толщина линии (крутите колесо при наведении)</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ToolbarConfigDialog</name>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ToolbarLayoutEditor</name>
    <message>
        <source>按住工具拖动：在工具栏内松手 = 调整位置；拖进下方「待选工具」= 收起；拖回工具栏 = 显示。单击也可切换。收起的工具会放在截图工具栏末尾的展开箭头里。</source>
        <translation>Перетаскивайте инструмент: внутри панели — чтобы переставить, в «Скрытые инструменты» ниже — чтобы скрыть, обратно на панель — чтобы показать. Щелчок тоже переключает. Скрытые инструменты находятся за стрелкой в конце панели.</translation>
    </message>
    <message>
        <source>工具栏配置</source>
        <translation>Настройка панели инструментов</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>待选工具（拖到这里 = 收起）</source>
        <translation>Скрытые инструменты (перетащите сюда, чтобы скрыть)</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ToolbarWidget</name>
    <message>
        <source>配置工具栏</source>
        <translation>Настроить панель инструментов</translation>
    </message>
    <message>
        <source>展开收起的工具</source>
        <translation>Показать скрытые инструменты</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Фигура</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Перо</translation>
    </message>
    <message>
        <source>马克笔</source>
        <translation>Маркер</translation>
    </message>
    <message>
        <source>橡皮</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>智能擦除</source>
        <translation>Умное стирание</translation>
    </message>
    <message>
        <source>聚光灯</source>
        <translation>Прожектор</translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation>Лупа</translation>
    </message>
    <message>
        <source>水印</source>
        <translation>Водяной знак</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>Мозаика</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>OCR</source>
        <translation>Распознать</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>长截图</source>
        <translation>Прокрутка</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Закрепить</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Копировать</translation>
    </message>
</context>
<context>
    <name>dravik::ui::VideoCanvas</name>
    <message>
        <source>加载中…</source>
        <translation>Загрузка…</translation>
    </message>
</context>
<context>
    <name>dravik::ui::VideoEditWindow</name>
    <message>
        <source>基础</source>
        <translation>Базовый</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Светлый</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>手型</source>
        <translation>Рука</translation>
    </message>
    <message>
        <source>填充箭头</source>
        <translation>Сплошная</translation>
    </message>
    <message>
        <source>线性箭头</source>
        <translation>Контурная</translation>
    </message>
    <message>
        <source>视频编辑</source>
        <translation>Видеоредактор</translation>
    </message>
    <message>
        <source>展开侧边栏</source>
        <translation>Показать боковую панель</translation>
    </message>
    <message>
        <source>原始</source>
        <translation>Исходные</translation>
    </message>
    <message>
        <source>跟随视频的比例</source>
        <translation>Пропорции видео</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>收起侧边栏</source>
        <translation>Скрыть боковую панель</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>分割</source>
        <translation>Разрезать</translation>
    </message>
    <message>
        <source>删除片段</source>
        <translation>Удалить фрагмент</translation>
    </message>
    <message>
        <source>循环播放</source>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>系统声音</source>
        <translation>Системный звук</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>缩小时间轴</source>
        <translation>Уменьшить шкалу</translation>
    </message>
    <message>
        <source>放大时间轴</source>
        <translation>Увеличить шкалу</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>播放 / 暂停</source>
        <translation>Воспроизведение / пауза</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>作用于当前轨道</source>
        <translation>Действует на текущую дорожку</translation>
    </message>
    <message>
        <source>去掉分界（并进相邻片段）</source>
        <translation>Убрать разрез (объединить с соседним)</translation>
    </message>
    <message>
        <source>请先加载视频</source>
        <translation>Сначала загрузите видео</translation>
    </message>
    <message>
        <source>播放头此刻在被删片段上（这里已无素材），请移到要分割的片段里</source>
        <translation>Указатель воспроизведения на удалённом фрагменте (здесь ничего нет); переместите его во фрагмент, который нужно разрезать</translation>
    </message>
    <message>
        <source>这一段太短了，不能再分</source>
        <translation>Фрагмент слишком короткий, чтобы разрезать</translation>
    </message>
    <message>
        <source>播放头离片段边缘太近：两端各留 %1ms 以上才能分割</source>
        <translation>Указатель слишком близко к краю: оставьте больше %1 мс с каждой стороны</translation>
    </message>
    <message>
        <source>这段录制里没有这条轨道</source>
        <translation>В записи нет такой дорожки</translation>
    </message>
    <message>
        <source>播放头此刻在被删片段上（这里已无素材），请移到要分割的位置</source>
        <translation>Указатель воспроизведения на удалённом фрагменте (здесь ничего нет); переместите его туда, где нужно разрезать</translation>
    </message>
    <message>
        <source>播放头离分界太近：两端各留 %1ms 以上才能分割</source>
        <translation>Указатель слишком близко к разрезу: оставьте больше %1 мс с каждой стороны</translation>
    </message>
    <message>
        <source>导出为 MP4 视频…</source>
        <translation>Экспорт в видео MP4…</translation>
    </message>
    <message>
        <source>导出为 GIF 动图…</source>
        <translation>Экспорт в GIF…</translation>
    </message>
    <message>
        <source>导出并生成分享链接…</source>
        <translation>Экспортировать и создать ссылку…</translation>
    </message>
    <message>
        <source>保存为 .dravik 工程…</source>
        <translation>Сохранить как проект .dravik…</translation>
    </message>
    <message>
        <source>原画直存 · %1MB · 秒级</source>
        <translation>Исходный поток · %1 МБ · секунды</translation>
    </message>
    <message>
        <source>%1Mbps · %2MB · 约%3s</source>
        <translation>%1 Мбит/с · %2 МБ · около %3 с</translation>
    </message>
    <message>
        <source>当前有叠加 / 缩放 / 背景 / 剪辑等需烧录的效果：高 = 按最高码率重编码，放大缩小也清晰；关掉这些效果则可原画直存（零损失 · 秒级）</source>
        <translation>Есть эффекты, которые нужно вшить (наложения, масштаб, фон, монтаж): «Высокое» перекодирует с максимальным битрейтом, чётко даже при увеличении. Без этих эффектов сохраняется исходный поток (без потерь, за секунды).</translation>
    </message>
    <message>
        <source>无烧录效果：选「高」= 原画直存，与预览 / 源文件完全一致，零损失、秒级完成</source>
        <translation>Вшивать нечего: «Высокое» сохраняет исходный поток, как в просмотре и исходнике, без потерь и за секунды</translation>
    </message>
    <message>
        <source>声音</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>视频质量</source>
        <translation>Качество видео</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>开始导出</source>
        <translation>Экспортировать</translation>
    </message>
    <message>
        <source>导出 GIF</source>
        <translation>Экспорт GIF</translation>
    </message>
    <message>
        <source>导出视频</source>
        <translation>Экспорт видео</translation>
    </message>
    <message>
        <source>GIF 动图 (*.gif)</source>
        <translation>Анимация GIF (*.gif)</translation>
    </message>
    <message>
        <source>MP4 视频 (*.mp4)</source>
        <translation>Видео MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <source>正在导出…（Esc 取消）</source>
        <translation>Экспорт… (Esc — отмена)</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>光标</source>
        <translation>Указатель</translation>
    </message>
    <message>
        <source>录制时的鼠标指针与点击效果</source>
        <translation>Указатель мыши и щелчки из записи</translation>
    </message>
    <message>
        <source>这段视频没有鼠标记录（用「录制并编辑」录制才会记录光标、点击和按键）。</source>
        <translation>В видео нет дорожки мыши (указатель, щелчки и клавиши записываются в режиме «Записать и изменить»).</translation>
    </message>
    <message>
        <source>显示光标</source>
        <translation>Показывать указатель</translation>
    </message>
    <message>
        <source>点击效果</source>
        <translation>Эффект щелчка</translation>
    </message>
    <message>
        <source>显示轨迹</source>
        <translation>Показывать след</translation>
    </message>
    <message>
        <source>静止时隐藏</source>
        <translation>Скрывать в покое</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Стиль</translation>
    </message>
    <message>
        <source>原色</source>
        <translation>Исходный цвет</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>更多设置</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>行为</source>
        <translation>Поведение</translation>
    </message>
    <message>
        <source>平滑</source>
        <translation>Сглаживание</translation>
    </message>
    <message>
        <source>点击弹跳</source>
        <translation>Пружина при щелчке</translation>
    </message>
    <message>
        <source>残影</source>
        <translation>Шлейф</translation>
    </message>
    <message>
        <source>边缘模糊</source>
        <translation>Размытие краёв</translation>
    </message>
    <message>
        <source>弹跳时长</source>
        <translation>Длительность пружины</translation>
    </message>
    <message>
        <source>点击颜色</source>
        <translation>Цвет щелчка</translation>
    </message>
    <message>
        <source>点击涟漪</source>
        <translation>Волна щелчка</translation>
    </message>
    <message>
        <source>线宽</source>
        <translation>Толщина линии</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>按键</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>把按下的快捷键显示在画面上</source>
        <translation>Показывает нажатые сочетания в видео</translation>
    </message>
    <message>
        <source>这段视频没有按键记录，这里的设置不会生效。画面里已有的按键是「快速录制」时直接录进去的，无法再调整；想在这里调整按键，请用「录制并编辑」录制（需要「输入监控」权限，并保持「按键效果」打开）。</source>
        <translation>В видео нет дорожки клавиш, поэтому эти настройки не действуют. Клавиши на экране вшиты «Быстрой записью» и не меняются; чтобы настраивать их здесь, записывайте в режиме «Записать и изменить» (нужно отслеживание ввода и включённый «Показ клавиш»).</translation>
    </message>
    <message>
        <source>显示按键</source>
        <translation>Показывать клавиши</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>左下</source>
        <translation>Слева внизу</translation>
    </message>
    <message>
        <source>下中</source>
        <translation>Внизу по центру</translation>
    </message>
    <message>
        <source>右下</source>
        <translation>Справа внизу</translation>
    </message>
    <message>
        <source>也可以直接在预览里拖动按键。</source>
        <translation>Клавиши можно перетаскивать прямо в просмотре.</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>Обводка</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Заливка</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>自由位置</source>
        <translation>Свободное положение</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>点击处自动放大，镜头跟随光标</source>
        <translation>Увеличивает место щелчка и следует за указателем</translation>
    </message>
    <message>
        <source>这段视频没有鼠标记录，没法自动分析。可以在时间轴「缩放」轨道上拖动，手动添加缩放段。</source>
        <translation>В видео нет дорожки мыши, автоанализ невозможен. Проведите по дорожке «Масштаб» на шкале, чтобы добавить участки вручную.</translation>
    </message>
    <message>
        <source>智能缩放</source>
        <translation>Умный масштаб</translation>
    </message>
    <message>
        <source>强度</source>
        <translation>Сила</translation>
    </message>
    <message>
        <source>轻</source>
        <translation>Слабо</translation>
    </message>
    <message>
        <source>约 1.25 倍</source>
        <translation>Около 1,25×</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Средне</translation>
    </message>
    <message>
        <source>约 1.5 倍</source>
        <translation>Около 1,5×</translation>
    </message>
    <message>
        <source>强</source>
        <translation>Сильно</translation>
    </message>
    <message>
        <source>约 2 倍</source>
        <translation>Около 2×</translation>
    </message>
    <message>
        <source>重新分析</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <source>添加一段</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>选中的缩放段</source>
        <translation>Выбранный участок масштаба</translation>
    </message>
    <message>
        <source>%1 – %2（%3 秒）</source>
        <translation>%1 – %2 (%3 с)</translation>
    </message>
    <message>
        <source>倍数</source>
        <translation>Кратность</translation>
    </message>
    <message>
        <source>在预览里拖动蓝色虚线框，可以调整放大的位置。</source>
        <translation>Перетащите синюю пунктирную рамку в просмотре, чтобы сдвинуть увеличенную область.</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>共 %1 段。点时间轴上的紫色块可以单独调整。</source>
        <translation>Участков: %1. Нажмите фиолетовый блок на шкале, чтобы настроить его.</translation>
    </message>
    <message>
        <source>聚焦时长</source>
        <translation>Длительность фокуса</translation>
    </message>
    <message>
        <source>清除全部缩放段</source>
        <translation>Удалить все участки масштаба</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>把摄像头画面合成成画中画</source>
        <translation>Встраивает изображение камеры в видео</translation>
    </message>
    <message>
        <source>这段录制里没有摄像头画面。录制并编辑时在面板里打开「摄像头」，就会单独录下来；也可以现在选一段视频，合成成画中画。</source>
        <translation>В записи нет изображения камеры. Включите «Камера» на панели в режиме «Записать и изменить», чтобы записать её отдельно, или выберите видео сейчас.</translation>
    </message>
    <message>
        <source>选择摄像头视频…</source>
        <translation>Выбрать видео камеры…</translation>
    </message>
    <message>
        <source>选择摄像头视频</source>
        <translation>Выбрать видео камеры</translation>
    </message>
    <message>
        <source>视频 (*.mp4 *.mov *.m4v)</source>
        <translation>Видео (*.mp4 *.mov *.m4v)</translation>
    </message>
    <message>
        <source>无法读取这段视频</source>
        <translation>Не удаётся прочитать видео</translation>
    </message>
    <message>
        <source>显示摄像头（总开关）</source>
        <translation>Показывать камеру (общий переключатель)</translation>
    </message>
    <message>
        <source>显示摄像头</source>
        <translation>Показывать камеру</translation>
    </message>
    <message>
        <source>此片段显示摄像头</source>
        <translation>Камера в этом фрагменте</translation>
    </message>
    <message>
        <source>应用到所有片段</source>
        <translation>Применить ко всем фрагментам</translation>
    </message>
    <message>
        <source>想让摄像头在不同时间段有不同的位置：在时间轴「摄像头」轨道上点「分割」，再分别设置每一段。</source>
        <translation>Чтобы менять положение камеры по ходу видео, нажмите «Разрезать» на дорожке «Камера» и настройте каждую часть.</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Фигура</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Скруглённый</translation>
    </message>
    <message>
        <source>也可以直接在预览里拖动摄像头。</source>
        <translation>Камеру можно перетаскивать прямо в просмотре.</translation>
    </message>
    <message>
        <source>镜像</source>
        <translation>Зеркально</translation>
    </message>
    <message>
        <source>阴影</source>
        <translation>Тень</translation>
    </message>
    <message>
        <source>系统声音与麦克风可以按时间段分别开关</source>
        <translation>Системный звук и микрофон включаются по участкам</translation>
    </message>
    <message>
        <source>这段录制里没有声音。录制时在面板里打开「系统声音」或「麦克风」，成片里就会带上对应的音轨。</source>
        <translation>В записи нет звука. Включите «Системный звук» или «Микрофон» на панели при записи, чтобы добавить эти дорожки.</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>此片段有声音</source>
        <translation>Звук в этом фрагменте</translation>
    </message>
    <message>
        <source>在时间轴「%1」轨道上点「分割」，就能把它按时间段分别开关。</source>
        <translation>Нажмите «Разрезать» на дорожке «%1», чтобы включать её по участкам.</translation>
    </message>
    <message>
        <source>隐藏</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>开</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>保存录制工程</source>
        <translation>Сохранить проект записи</translation>
    </message>
    <message>
        <source>Dravik 录制 (*.dravik)</source>
        <translation>Запись Dravik (*.dravik)</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Не удалось сохранить</translation>
    </message>
    <message>
        <source>左上</source>
        <translation>Слева вверху</translation>
    </message>
    <message>
        <source>上中</source>
        <translation>Вверху по центру</translation>
    </message>
    <message>
        <source>右上</source>
        <translation>Справа вверху</translation>
    </message>
    <message>
        <source>左中</source>
        <translation>Слева по центру</translation>
    </message>
    <message>
        <source>右中</source>
        <translation>Справа по центру</translation>
    </message>
    <message>
        <source>低 · 省空间</source>
        <translation>Низкое · меньше файл</translation>
    </message>
    <message>
        <source>中 · 推荐</source>
        <translation>Среднее · рекомендуется</translation>
    </message>
    <message>
        <source>高 · 超高清</source>
        <translation>Высокое · лучшее качество</translation>
    </message>
    <message>
        <source>片段 %1 / %2 · %3 – %4</source>
        <translation>Фрагмент %1 / %2 · %3 – %4</translation>
    </message>
    <message>
        <source>撤销：%1</source>
        <translation>Отменить: %1</translation>
    </message>
    <message>
        <source>重做：%1</source>
        <translation>Повторить: %1</translation>
    </message>
    <message>
        <source>片段边界</source>
        <translation>Границы фрагмента</translation>
    </message>
    <message>
        <source>缩放范围</source>
        <translation>Диапазон масштаба</translation>
    </message>
    <message>
        <source>添加缩放</source>
        <translation>Добавление масштаба</translation>
    </message>
    <message>
        <source>轨道分界</source>
        <translation>Граница дорожки</translation>
    </message>
    <message>
        <source>移动摄像头</source>
        <translation>Перемещение камеры</translation>
    </message>
    <message>
        <source>缩放焦点</source>
        <translation>Фокус масштаба</translation>
    </message>
    <message>
        <source>摄像头设置</source>
        <translation>Настройки камеры</translation>
    </message>
    <message>
        <source>摄像头开关</source>
        <translation>Вкл./выкл. камеры</translation>
    </message>
    <message>
        <source>应用到全部</source>
        <translation>Применить ко всем</translation>
    </message>
    <message>
        <source>摄像头片段</source>
        <translation>Фрагмент камеры</translation>
    </message>
    <message>
        <source>声音片段</source>
        <translation>Фрагмент звука</translation>
    </message>
    <message>
        <source>声音开关</source>
        <translation>Вкл./выкл. звука</translation>
    </message>
    <message>
        <source>智能缩放开关</source>
        <translation>Вкл./выкл. умного масштаба</translation>
    </message>
    <message>
        <source>缩放强度</source>
        <translation>Сила масштаба</translation>
    </message>
    <message>
        <source>缩放倍数</source>
        <translation>Кратность масштаба</translation>
    </message>
    <message>
        <source>清除缩放</source>
        <translation>Удаление масштабов</translation>
    </message>
    <message>
        <source>自动缩放</source>
        <translation>Автомасштаб</translation>
    </message>
    <message>
        <source>删除缩放</source>
        <translation>Удаление масштаба</translation>
    </message>
    <message>
        <source>合并</source>
        <translation>Объединение</translation>
    </message>
    <message>
        <source>已撤销：%1</source>
        <translation>Отменено: %1</translation>
    </message>
    <message>
        <source>已重做：%1</source>
        <translation>Повторено: %1</translation>
    </message>
    <message>
        <source>录制里的视频无法打开：%1</source>
        <translation>Не удаётся открыть видео из записи: %1</translation>
    </message>
    <message>
        <source>指针记录已损坏，读不出来：光标效果和自动缩放已略去。</source>
        <translation>Дорожка указателя повреждена и не читается: эффекты курсора и автоматическое увеличение пропущены.</translation>
    </message>
    <message numerus="yes">
        <source>指针记录中有 %n 行已损坏并被略去：光标效果和自动缩放可能不完整。</source>
        <translation>
            <numerusform>%n строка дорожки указателя повреждена и пропущена: эффекты курсора и автоматическое увеличение могут быть неполными.</numerusform>
            <numerusform>%n строки дорожки указателя повреждены и пропущены: эффекты курсора и автоматическое увеличение могут быть неполными.</numerusform>
            <numerusform>%n строк дорожки указателя повреждены и пропущены: эффекты курсора и автоматическое увеличение могут быть неполными.</numerusform>
        </translation>
    </message>
    <message>
        <source>按键记录已损坏，读不出来：按键显示已略去。</source>
        <translation>Дорожка клавиш повреждена и не читается: показ клавиш пропущен.</translation>
    </message>
    <message numerus="yes">
        <source>按键记录中有 %n 行已损坏并被略去：按键显示可能不完整。</source>
        <translation>
            <numerusform>%n строка дорожки клавиш повреждена и пропущена: показ клавиш может быть неполным.</numerusform>
            <numerusform>%n строки дорожки клавиш повреждены и пропущены: показ клавиш может быть неполным.</numerusform>
            <numerusform>%n строк дорожки клавиш повреждены и пропущены: показ клавиш может быть неполным.</numerusform>
        </translation>
    </message>
    <message>
        <source>视频本身可以照常编辑和导出。</source>
        <translation>Само видео можно редактировать и экспортировать как обычно.</translation>
    </message>
    <message>
        <source>正在保存工程，保存完成后窗口会关闭…（Esc 取消）</source>
        <translation>Сохранение проекта; окно закроется, когда оно завершится… (Esc — отмена)</translation>
    </message>
    <message>
        <source>正在导出，请等导出完成后再保存工程。</source>
        <translation>Идёт экспорт: сохраните проект, когда он завершится.</translation>
    </message>
    <message>
        <source>正在保存工程…（Esc 取消）</source>
        <translation>Сохранение проекта… (Esc — отмена)</translation>
    </message>
    <message>
        <source>正在保存工程，请等保存完成后再试。</source>
        <translation>Проект сохраняется: повторите попытку, когда сохранение завершится.</translation>
    </message>
    <message>
        <source>工程已保存</source>
        <translation>Проект сохранён</translation>
    </message>
    <message>
        <source>工程没有保存到「%1」：%2
请换一个文件夹或文件名再试；如果磁盘已满，请先腾出空间。</source>
        <translation>Проект не сохранён в «%1»: %2
Попробуйте другую папку или другое имя файла; если диск заполнен, сначала освободите место.</translation>
    </message>
    <message>
        <source>视频文件「%1」从 %2 起已损坏，之后的画面读不出来：时间轴到 %2 为止，可以照常编辑和导出这之前的部分。录制被中断、复制或下载没有完成的文件常会这样。如果还有原文件，请重新复制一份再打开。</source>
        <translation>Видеофайл «%1» повреждён начиная с %2: изображение после этого места не читается. Шкала заканчивается на %2, всё до этого можно редактировать и экспортировать как обычно. Так бывает, если запись прервалась или копирование либо загрузка не завершились. Если оригинал ещё есть, скопируйте его заново и откройте новую копию.</translation>
    </message>
</context>
<context>
    <name>dravik::ui::VideoTimeline</name>
    <message>
        <source>视频</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>在此处拖动添加缩放段，或在左侧「缩放」里自动分析</source>
        <translation>Проведите здесь, чтобы добавить участок масштаба, или выполните автоанализ в разделе «Масштаб» слева</translation>
    </message>
</context>
<context>
    <name>dravik::ui::WelcomeWindow</name>
    <message>
        <source>欢迎使用 Dravik</source>
        <translation>Добро пожаловать в Dravik</translation>
    </message>
    <message>
        <source>极速桌面截屏工具</source>
        <translation>Быстрые снимки экрана</translation>
    </message>
    <message>
        <source>开始使用</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Dravik 常驻在系统托盘，点击图标即可截图</source>
        <translation>Dravik живёт в системном лотке; нажмите значок, чтобы сделать снимок</translation>
    </message>
    <message>
        <source>操作手册</source>
        <translation>Руководство</translation>
    </message>
    <message>
        <source>随时截图</source>
        <translation>Снимок в любой момент</translation>
    </message>
    <message>
        <source>按下快捷键，截取屏幕任意区域</source>
        <translation>Нажмите сочетание клавиш и снимите любую область</translation>
    </message>
    <message>
        <source>丰富标注</source>
        <translation>Богатые пометки</translation>
    </message>
    <message>
        <source>矩形 · 箭头 · 画笔 · 文字 · 马赛克 · 序号 · 聚光灯 · 放大镜 · 水印</source>
        <translation>Прямоугольник · стрелка · перо · текст · мозаика · номера · прожектор · лупа · водяной знак</translation>
    </message>
    <message>
        <source>贴图到桌面</source>
        <translation>Закрепить на рабочем столе</translation>
    </message>
    <message>
        <source>把截图钉在屏幕上，对照查看</source>
        <translation>Держите снимок на экране, чтобы сравнивать</translation>
    </message>
    <message>
        <source>历史回溯</source>
        <translation>История</translation>
    </message>
    <message>
        <source>随时翻回之前的截图</source>
        <translation>Возвращайтесь к прежним снимкам в любой момент</translation>
    </message>
    <message>
        <source>长截图</source>
        <translation>Снимок с прокруткой</translation>
    </message>
    <message>
        <source>滚动截屏，自动拼成一张长图</source>
        <translation>Прокрутите — и получите одно длинное изображение</translation>
    </message>
    <message>
        <source>录屏 / GIF</source>
        <translation>Запись экрана / GIF</translation>
    </message>
    <message>
        <source>录制屏幕任意区域，一键导出</source>
        <translation>Записывайте любую область, экспорт в один щелчок</translation>
    </message>
    <message>
        <source>图片编辑</source>
        <translation>Редактор изображений</translation>
    </message>
    <message>
        <source>智能擦除 · 丰富背景 · 图片拼接</source>
        <translation>Умное стирание · фоны · склейка</translation>
    </message>
    <message>
        <source>视频编辑</source>
        <translation>Видеоредактор</translation>
    </message>
    <message>
        <source>背景 · 光标 · 摄像头 · 按键显示 · 自定义缩放</source>
        <translation>Фоны · указатель · камера · клавиши · свой масштаб</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Закрепить</translation>
    </message>
    <message>
        <source>上一张</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>下一张</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>开启权限，Dravik 才能正常工作</source>
        <translation>Выдайте разрешения, чтобы Dravik работал</translation>
    </message>
    <message>
        <source>屏幕录制</source>
        <translation>Запись экрана</translation>
    </message>
    <message>
        <source>截图和录屏必需，授权后重启 Dravik 生效</source>
        <translation>Нужно для снимков и записи; после разрешения перезапустите Dravik</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>Специальные возможности</translation>
    </message>
    <message>
        <source>截图时识别窗口里的按钮 / 输入框</source>
        <translation>Находит кнопки и поля при съёмке</translation>
    </message>
    <message>
        <source>输入监控</source>
        <translation>Отслеживание ввода</translation>
    </message>
    <message>
        <source>录屏时显示点击和按键效果</source>
        <translation>Показывает щелчки и клавиши во время записи</translation>
    </message>
    <message>
        <source>麦克风、摄像头：在录屏面板里点开启时，才会询问。</source>
        <translation>Микрофон и камера запрашиваются, когда вы включаете их на панели записи.</translation>
    </message>
    <message>
        <source>✓ 已授权</source>
        <translation>✓ Разрешено</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Разрешить</translation>
    </message>
    <message>
        <source>去系统设置</source>
        <translation>Открыть параметры системы</translation>
    </message>
    <message>
        <source>不可用</source>
        <translation>Не работает</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>在「设置 › 快捷键」中换一个组合；被其他程序占用的组合在那个程序放开后自动恢复。</source>
        <translation>Выберите другое сочетание в разделе «Настройки › Горячие клавиши». Сочетание, занятое другой программой, снова заработает само, как только та его освободит.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>依次应用 system / zh / en，打印 app 与 Qt 自带翻译的结果后退出（诊断用）。</source>
        <translation>Применяет каждый язык по очереди, выводит перевод образца программой и Qt и завершается (диагностика).</translation>
    </message>
    <message>
        <source>Dravik 截图 / 标注 / 贴图工具</source>
        <translation>Dravik: снимки, пометки, закрепление</translation>
    </message>
    <message>
        <source>长截图截本应用自己的窗口：开一个自滚动窗口当目标，滚动后预览 / 成品必须包含滚动后的画面。</source>
        <translation>Снимок с прокруткой собственного окна: открывает самопрокручивающееся окно; превью и результат должны содержать прокрученное.</translation>
    </message>
    <message>
        <source>长截图截真实的截图历史页：滚动后预览 / 成品必须包含滚动后的画面。</source>
        <translation>Снимок с прокруткой настоящей истории: превью и результат должны содержать прокрученное.</translation>
    </message>
    <message>
        <source>打开设置窗口，1.2 秒后把窗口服务器合成的窗口存成 PNG 并退出（诊断用）。</source>
        <translation>Открывает настройки, через 1,2 с сохраняет составленное окно в PNG и завершается (диагностика).</translation>
    </message>
    <message>
        <source>打开欢迎页，1.2 秒后存成 PNG 并退出（诊断 / 界面目视检查用）。</source>
        <translation>Открывает окно приветствия, через 1,2 с сохраняет его в PNG и завершается (диагностика и визуальная проверка).</translation>
    </message>
    <message>
        <source>用合成图代替系统抓屏（无需屏幕录制权限，排查界面问题用）。</source>
        <translation>Использует синтетическое изображение вместо экрана (без разрешения на запись; для отладки интерфейса).</translation>
    </message>
    <message>
        <source>录屏端到端自检：选区 → 录制面板 → 开始 → 停止 → 校验成品。</source>
        <translation>Самопроверка записи: выделение → панель → старт → стоп → проверка результата.</translation>
    </message>
    <message>
        <source>录屏自检模式 quick|gif|edit。</source>
        <translation>Режим самопроверки записи: quick|gif|edit.</translation>
    </message>
    <message>
        <source>启动后 N 毫秒自动退出（冒烟测试用）。</source>
        <translation>Завершается через N миллисекунд после запуска (дымовые тесты).</translation>
    </message>
    <message>
        <source>启动后直接打开设置窗口。</source>
        <translation>Открывает настройки при запуске.</translation>
    </message>
    <message>
        <source>启动后直接打开截图历史页。</source>
        <translation>Открывает историю снимков при запуске.</translation>
    </message>
    <message>
        <source>启动后立即发起一次截图。</source>
        <translation>Сразу после запуска делает снимок.</translation>
    </message>
    <message>
        <source>真屏自检：选区 → 点击工具条 → 抓取含覆盖层的屏幕，输出到目录。</source>
        <translation>Самопроверка на реальном экране: выделение → щелчок по панели → снимок экрана с оверлеем в папку.</translation>
    </message>
    <message>
        <source>长截图端到端自检（配 --fake-capture）：选区 → 长截图 → 合成抓屏滚动 → Enter 完成 → 与真值逐点比对。</source>
        <translation>Самопроверка снимка с прокруткой (с --fake-capture): выделение → снимок → синтетическая прокрутка → Enter → попиксельное сравнение.</translation>
    </message>
    <message>
        <source>贴图真窗口自检：层级 / 跨 Space / 置顶 / 点击穿透 / 隐藏恢复。</source>
        <translation>Самопроверка закреплённых окон: порядок, рабочие столы, поверх всех, пропуск щелчков, скрытие и восстановление.</translation>
    </message>
    <message>
        <source>截图历史导航的键盘自检：真实覆盖层 + 真实全局按键，前台 / 非前台各跑一遍。</source>
        <translation>Самопроверка клавиатурной навигации по истории: реальный оверлей и глобальные клавиши, с фокусом и без.</translation>
    </message>
    <message>
        <source>用户流程 QA：真实输入事件叠加多种交互并检查不变式。</source>
        <translation>QA сценариев: реальный ввод во множестве действий с проверкой инвариантов.</translation>
    </message>
    <message>
        <source>属性栏输入框的真实键盘自检（序号框 / 水印框）。</source>
        <translation>Самопроверка клавиатурой полей панели свойств (номер, водяной знак).</translation>
    </message>
    <message>
        <source>激活状态探针：会话结束后 Dravik 是否仍是前台应用。</source>
        <translation>Проверка активности: остаётся ли Dravik активным после сеанса.</translation>
    </message>
    <message>
        <source>多桌面探针：覆盖层是否落在当前桌面。</source>
        <translation>Проверка рабочих столов: появляется ли оверлей на текущем столе.</translation>
    </message>
    <message>
        <source>会话中切到别的应用再回来仍能继续框选。</source>
        <translation>После переключения в другое приложение и обратно выделение продолжается.</translation>
    </message>
    <message>
        <source>多显示器多桌面探针：副屏截图时覆盖层落在副屏当前桌面。</source>
        <translation>Проверка нескольких экранов: снимок на втором экране появляется на его текущем столе.</translation>
    </message>
    <message>
        <source>保存框探针：点保存后原生保存框弹着时 Dravik 仍是前台应用。</source>
        <translation>Проверка диалога сохранения: Dravik остаётся активным, пока открыт диалог.</translation>
    </message>
    <message>
        <source>设置开关探针：用真实 HID 鼠标点击逐个点开关，确认会翻转。</source>
        <translation>Проверка переключателей: нажимает каждый реальной мышью и проверяет, что он переключается.</translation>
    </message>
    <message>
        <source>打印并清除系统残留的修饰键按住状态。</source>
        <translation>Выводит и отпускает клавиши-модификаторы, которые система считает нажатыми.</translation>
    </message>
    <message>
        <source>贴图越界探针：把贴图放到屏幕外再读回几何。</source>
        <translation>Проверка за пределами экрана: уводит закреплённое окно за экран и читает его положение.</translation>
    </message>
    <message>
        <source>窗口类 QA：设置 / 图片编辑 / 历史页逐项操作与被裁文字扫描。</source>
        <translation>QA окон: настройки, редактор изображений и история по шагам с поиском обрезанного текста.</translation>
    </message>
    <message>
        <source>贴图 QA：真实 HID 双击 / 滚轮 / 拖动。</source>
        <translation>QA закреплённых: реальные двойные щелчки, колесо и перетаскивание.</translation>
    </message>
    <message>
        <source>视频编辑页 QA。</source>
        <translation>QA видеоредактора.</translation>
    </message>
    <message>
        <source>托盘菜单 QA。</source>
        <translation>QA меню в лотке.</translation>
    </message>
    <message>
        <source>全局热键叠加 QA。</source>
        <translation>QA глобальных сочетаний.</translation>
    </message>
    <message>
        <source>中文输入法就地输入探针：开输入框 + 注入真实拼音按键，看框有没有变宽。</source>
        <translation>Проверка метода ввода: открывает поле, посылает реальные клавиши пиньинь и проверяет, что поле расширяется.</translation>
    </message>
    <message>
        <source>用录制指南给「图片编辑」做一份操作指南（真实点击自己的界面）。</source>
        <translation>Записывает руководство по редактору изображений, щёлкая по собственному интерфейсу.</translation>
    </message>
    <message>
        <source>step-dogfood 的标题 / 描述 JSON（{title, steps:[{title, desc}]}）。</source>
        <translation>Заголовки и описания для step-dogfood в JSON ({title, steps:[{title, desc}]}).</translation>
    </message>
    <message>
        <source>用指定语言（system / zh / en）跑这次会话，**不写回设置**（自检、界面目视检查用）。</source>
        <translation>Запускает этот сеанс на указанном языке, не сохраняя его в настройках (самопроверки и визуальный контроль).</translation>
    </message>
    <message>
        <source>要打开的 .dravik 录制文件或图片。</source>
        <translation>Запись .dravik или изображение, которое нужно открыть.</translation>
    </message>
    <message>
        <source>界面语言截图：各窗口与覆盖层逐个截图，扫描被裁文字和未翻译的中文。</source>
        <translation>Снимки по языкам: снять каждое окно и оверлей и найти обрезанный текст и непереведённый китайский.</translation>
    </message>
</context>
</TS>
