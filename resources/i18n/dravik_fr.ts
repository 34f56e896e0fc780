<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>Account</name>
    <message>
        <source>邮箱格式不正确。</source>
        <translation>L’adresse e-mail n’est pas valide.</translation>
    </message>
    <message>
        <source>验证码不正确或已过期，请重新获取。</source>
        <translation>Le code est incorrect ou a expiré. Demandez-en un nouveau.</translation>
    </message>
    <message>
        <source>验证码错误次数过多，请重新获取验证码。</source>
        <translation>Trop de codes erronés. Demandez un nouveau code.</translation>
    </message>
    <message>
        <source>请求太频繁，请 %1 秒后再试。</source>
        <translation>Trop de demandes. Réessayez dans %1 s.</translation>
    </message>
    <message>
        <source>请求太频繁，请稍后再试。</source>
        <translation>Trop de demandes. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>验证码邮件发送失败，请稍后重试。</source>
        <translation>L’e-mail contenant le code n’a pas pu être envoyé. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>无法连接到服务器，请检查网络后重试。</source>
        <translation>Impossible de joindre le serveur. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <source>登录已失效，请重新登录。</source>
        <translation>Votre session a expiré. Reconnectez-vous.</translation>
    </message>
    <message>
        <source>你在网页上拒绝了这次登录。</source>
        <translation>Vous avez refusé cette connexion dans le navigateur.</translation>
    </message>
    <message>
        <source>登录等待超时（确认码 10 分钟内有效），请重新点「在浏览器中登录」。</source>
        <translation>La connexion a expiré (les codes sont valables 10 minutes). Cliquez de nouveau sur « Se connecter dans le navigateur ».</translation>
    </message>
    <message>
        <source>当前版本不支持浏览器登录。</source>
        <translation>Cette version ne permet pas de se connecter via le navigateur.</translation>
    </message>
    <message>
        <source>服务器返回了无法识别的结果，请稍后重试。</source>
        <translation>Le serveur a renvoyé une réponse inattendue. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>操作失败（%1）。</source>
        <translation>Une erreur s’est produite (%1).</translation>
    </message>
    <message>
        <source>请先登录账号，再使用云空间分享。</source>
        <translation>Connectez-vous pour partager via votre espace cloud.</translation>
    </message>
    <message>
        <source>云空间容量已满，请先删除一些文件。</source>
        <translation>Votre espace cloud est plein. Supprimez d’abord quelques fichiers.</translation>
    </message>
    <message>
        <source>文件太大，超过了单个文件的大小上限。</source>
        <translation>Le fichier dépasse la taille maximale autorisée.</translation>
    </message>
    <message>
        <source>暂不支持分享这种类型的文件。</source>
        <translation>Ce type de fichier ne peut pas encore être partagé.</translation>
    </message>
    <message>
        <source>无法从这个文件生成用于安全检查的截图，请换一个文件再试。</source>
        <translation>Impossible de créer l’aperçu nécessaire au contrôle de sécurité. Essayez un autre fichier.</translation>
    </message>
    <message>
        <source>这张图片没有通过自动安全检查（或已被举报），无法生成分享链接。</source>
        <translation>Cette image n’a pas passé le contrôle de sécurité automatique (ou a été signalée) et ne peut pas être partagée.</translation>
    </message>
    <message>
        <source>这张图片没有通过自动安全检查（或已被举报），无法生成分享链接。如果是误判，请联系%1。</source>
        <translation>Cette image n’a pas passé le contrôle de sécurité automatique (ou a été signalée) et ne peut pas être partagée. S’il s’agit d’une erreur, écrivez à %1.</translation>
    </message>
    <message>
        <source>这个文件正在复核中，暂时不能删除。</source>
        <translation>Ce fichier est en cours d’examen et ne peut pas encore être supprimé.</translation>
    </message>
    <message>
        <source>密码需要 4–64 个字符。</source>
        <translation>Le mot de passe doit comporter de 4 à 64 caractères.</translation>
    </message>
    <message>
        <source>有效期需要在未来，且不超过 10 年。</source>
        <translation>La date d’expiration doit être future et à moins de 10 ans.</translation>
    </message>
    <message>
        <source>已取消上传。</source>
        <translation>Envoi annulé.</translation>
    </message>
    <message>
        <source>正在上传另一个文件，请稍后再试。</source>
        <translation>Un autre fichier est en cours d’envoi. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>读取文件失败，无法上传。</source>
        <translation>Impossible de lire le fichier ; il n’a pas été envoyé.</translation>
    </message>
    <message>
        <source>未通过自动安全检查（或已被举报）</source>
        <translation>Contrôle de sécurité automatique échoué (ou signalé)</translation>
    </message>
    <message>
        <source>无法生成安全检查截图</source>
        <translation>Impossible de créer l’aperçu de contrôle</translation>
    </message>
    <message>
        <source>文件太大</source>
        <translation>Fichier trop volumineux</translation>
    </message>
    <message>
        <source>不支持这种文件类型</source>
        <translation>Type de fichier non pris en charge</translation>
    </message>
    <message>
        <source>云空间容量已满</source>
        <translation>Espace cloud plein</translation>
    </message>
    <message>
        <source>未登录或登录已过期</source>
        <translation>Non connecté ou session expirée</translation>
    </message>
    <message>
        <source>网络连接失败</source>
        <translation>Échec de la connexion réseau</translation>
    </message>
    <message>
        <source>没有配置在线服务。请把 DRAVIK_API_BASE 设为服务地址，再重新启动 Dravik。</source>
        <translation>Aucun service en ligne n&apos;est configuré. Définissez DRAVIK_API_BASE sur l&apos;adresse du service et redémarrez Dravik.</translation>
    </message>
    <message>
        <source>没有配置在线服务</source>
        <translation>Aucun service en ligne configuré</translation>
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
        <translation>Violet étoilé</translation>
    </message>
    <message>
        <source>蜜桃</source>
        <translation>Pêche</translation>
    </message>
    <message>
        <source>海盐</source>
        <translation>Sel marin</translation>
    </message>
    <message>
        <source>莫兰迪</source>
        <translation>Morandi</translation>
    </message>
    <message>
        <source>落日</source>
        <translation>Soleil couchant</translation>
    </message>
    <message>
        <source>晚霞</source>
        <translation>Crépuscule</translation>
    </message>
    <message>
        <source>薄荷</source>
        <translation>Menthe</translation>
    </message>
    <message>
        <source>薰衣草</source>
        <translation>Lavande</translation>
    </message>
    <message>
        <source>极光</source>
        <translation>Aurore</translation>
    </message>
    <message>
        <source>珊瑚</source>
        <translation>Corail</translation>
    </message>
    <message>
        <source>紫夜</source>
        <translation>Nuit violette</translation>
    </message>
    <message>
        <source>海洋</source>
        <translation>Océan</translation>
    </message>
    <message>
        <source>日落</source>
        <translation>Coucher de soleil</translation>
    </message>
    <message>
        <source>森林</source>
        <translation>Forêt</translation>
    </message>
    <message>
        <source>赛博</source>
        <translation>Cyber</translation>
    </message>
    <message>
        <source>夜幕</source>
        <translation>Tombée de la nuit</translation>
    </message>
    <message>
        <source>晨雾</source>
        <translation>Brume matinale</translation>
    </message>
    <message>
        <source>复古</source>
        <translation>Rétro</translation>
    </message>
    <message>
        <source>糖果</source>
        <translation>Bonbon</translation>
    </message>
    <message>
        <source>柔光点</source>
        <translation>Points doux</translation>
    </message>
    <message>
        <source>流光渐变</source>
        <translation>Dégradé fluide</translation>
    </message>
    <message>
        <source>美学流体</source>
        <translation>Fluide</translation>
    </message>
    <message>
        <source>网格阵列</source>
        <translation>Grille</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>使用</source>
        <translation>Utiliser</translation>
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
        <translation>Taille d’image GIF non valide</translation>
    </message>
    <message>
        <source>GifEncoder: 打开输出文件失败</source>
        <translation>Impossible d’ouvrir le fichier GIF en écriture</translation>
    </message>
    <message>
        <source>GifEncoder: 流未初始化或帧数据为空</source>
        <translation>L’encodeur GIF n’a pas démarré ou l’image est vide</translation>
    </message>
    <message>
        <source>GifEncoder: 帧尺寸与流不一致</source>
        <translation>La taille d’une image ne correspond pas au GIF</translation>
    </message>
    <message>
        <source>GifEncoder: 帧量化失败</source>
        <translation>Impossible de réduire une image aux couleurs GIF</translation>
    </message>
    <message>
        <source>GifEncoder: 帧列表为空</source>
        <translation>Aucune image pour le GIF</translation>
    </message>
    <message>
        <source>GifEncoder: 帧尺寸不一致</source>
        <translation>Les images du GIF n’ont pas la même taille</translation>
    </message>
    <message>
        <source>GifEncoder: 帧像素缓冲不足（byteLength &lt; width*height*bpp）</source>
        <translation>Une image GIF contient trop peu de pixels</translation>
    </message>
    <message>
        <source>GifEncoder: 写入输出文件失败</source>
        <translation>Impossible d’écrire le fichier GIF</translation>
    </message>
</context>
<context>
    <name>HotkeyEdit</name>
    <message>
        <source>请按下新的快捷键…</source>
        <translation>Appuyez sur le nouveau raccourci…</translation>
    </message>
    <message>
        <source>未设置</source>
        <translation>Non défini</translation>
    </message>
</context>
<context>
    <name>LinuxAutoStart</name>
    <message>
        <source>写入自启动文件失败</source>
        <translation>Impossible d’écrire le fichier de démarrage automatique</translation>
    </message>
</context>
<context>
    <name>LinuxCamera</name>
    <message>
        <source>摄像头无法使用：请确认已接入摄像头，并确认当前用户有权访问视频设备（video 组）</source>
        <translation>La caméra est inutilisable. Vérifiez qu’une caméra est branchée et que votre utilisateur peut accéder aux périphériques vidéo (groupe « video »).</translation>
    </message>
    <message>
        <source>摄像头没有在预览</source>
        <translation>La caméra n’est pas en aperçu</translation>
    </message>
    <message>
        <source>摄像头没有录到画面</source>
        <translation>La caméra n’a enregistré aucune image</translation>
    </message>
</context>
<context>
    <name>LinuxScreenRecorder</name>
    <message>
        <source>找不到要录制的显示器</source>
        <translation>Écran à enregistrer introuvable</translation>
    </message>
    <message>
        <source>录制区域无效</source>
        <translation>Zone d’enregistrement non valide</translation>
    </message>
    <message>
        <source>抓取屏幕失败</source>
        <translation>Impossible de capturer l’écran</translation>
    </message>
    <message>
        <source>录制区域太小</source>
        <translation>Zone d’enregistrement trop petite</translation>
    </message>
    <message>
        <source>无法录制麦克风：%1</source>
        <translation>Impossible d’enregistrer le micro : %1</translation>
    </message>
    <message>
        <source>写入视频失败</source>
        <translation>Impossible d’écrire la vidéo</translation>
    </message>
    <message>
        <source>这次录制没有系统声音：%1。请确认声音服务（PulseAudio）在运行，并有播放设备。</source>
        <translation>Cet enregistrement n’a pas de son système : %1. Vérifiez que le serveur de son (PulseAudio) est lancé et dispose d’un périphérique de lecture.</translation>
    </message>
</context>
<context>
    <name>LongCaptureLoss</name>
    <message>
        <source>长截图可能不完整</source>
        <translation>Capture peut-être incomplète</translation>
    </message>
    <message>
        <source>有些行未能拼接，在图中灰色条带处缺失。请放慢滚动，重新截图。</source>
        <translation>Lignes non raccordées : elles manquent à la bande grise. Défilez plus lentement et recommencez.</translation>
    </message>
    <message>
        <source>有些行位置不确定，可能缺失或重复。请放慢滚动，重新截图。</source>
        <translation>Lignes mal placées : il peut en manquer ou en double. Défilez plus lentement et recommencez.</translation>
    </message>
</context>
<context>
    <name>LongCaptureStitcher</name>
    <message>
        <source>长截图占用的内存已达到上限，之后滚动的内容没有拼入</source>
        <translation>La capture défilante a atteint sa limite de mémoire ; le contenu défilé ensuite n’a pas été ajouté</translation>
    </message>
    <message>
        <source>长截图已达到 %1 像素高的上限，之后滚动的内容没有拼入</source>
        <translation>La capture défilante a atteint la hauteur maximale de %1 pixels ; le contenu défilé ensuite n’a pas été ajouté</translation>
    </message>
    <message>
        <source>内存不足，长截图无法完成拼接</source>
        <translation>Mémoire insuffisante pour terminer la capture défilante</translation>
    </message>
    <message>
        <source>屏幕分辨率已改变，之后滚动的内容没有拼入</source>
        <translation>La résolution de l’écran a changé ; le contenu défilé ensuite n’a pas été ajouté</translation>
    </message>
    <message>
        <source>部分内容未能拼入，长截图可能不完整；请放慢滚动后重新截图</source>
        <translation>Certaines lignes n’ont pas pu être raccordées ; la capture est peut-être incomplète. Faites défiler plus lentement et recommencez</translation>
    </message>
</context>
<context>
    <name>OcrEngine</name>
    <message>
        <source>本版本不含文字识别组件：运行 scripts/fetch_ocr_models.sh 安装模型，或将模型放入 %1</source>
        <translation>La reconnaissance de texte n’est pas incluse dans cette version. Exécutez scripts/fetch_ocr_models.sh pour installer les modèles, ou placez-les dans %1</translation>
    </message>
    <message>
        <source>缺少 OCR 模型文件：%1（运行 scripts/fetch_ocr_models.sh）</source>
        <translation>Un fichier de modèle de reconnaissance de texte manque : %1 (exécutez scripts/fetch_ocr_models.sh)</translation>
    </message>
    <message>
        <source>无法读取 %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source>rec 字典为空：%1</source>
        <translation>Le dictionnaire de reconnaissance est vide : %1</translation>
    </message>
    <message>
        <source>加载 OCR 模型失败：%1</source>
        <translation>Impossible de charger les modèles de reconnaissance de texte : %1</translation>
    </message>
    <message>
        <source>引擎未就绪</source>
        <translation>La reconnaissance de texte n’est pas prête</translation>
    </message>
    <message>
        <source>图像太小</source>
        <translation>L’image est trop petite</translation>
    </message>
    <message>
        <source>内存不足，无法转换图像</source>
        <translation>Mémoire insuffisante pour convertir l’image</translation>
    </message>
    <message>
        <source>找不到 OCR 模型（运行 scripts/fetch_ocr_models.sh 下载到 models/ocr/）</source>
        <translation>Modèles de reconnaissance de texte introuvables (exécutez scripts/fetch_ocr_models.sh pour les télécharger dans models/ocr/)</translation>
    </message>
    <message>
        <source>加载 OCR 模型失败</source>
        <translation>Impossible de charger les modèles de reconnaissance de texte</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>%1失败（%2）</source>
        <translation>Échec : %1 (%2)</translation>
    </message>
    <message>
        <source>打开系统声音</source>
        <translation>ouverture du son système</translation>
    </message>
    <message>
        <source>打开麦克风</source>
        <translation>ouverture du micro</translation>
    </message>
    <message>
        <source>没有可用的播放设备</source>
        <translation>Aucun périphérique de lecture disponible</translation>
    </message>
    <message>
        <source>没有可用的麦克风</source>
        <translation>Aucun micro disponible</translation>
    </message>
    <message>
        <source>没有音频片段</source>
        <translation>Aucun extrait audio</translation>
    </message>
    <message>
        <source>没有可用的音轨</source>
        <translation>Aucune piste audio utilisable</translation>
    </message>
    <message>
        <source>没有这条音轨</source>
        <translation>Cette piste audio n’existe pas</translation>
    </message>
    <message>
        <source>FFmpeg：%1失败（%2）</source>
        <translation>FFmpeg : échec – %1 (%2)</translation>
    </message>
    <message>
        <source>设置解码输出格式</source>
        <translation>choix du format de sortie du décodeur</translation>
    </message>
    <message>
        <source>读不到视频画面</source>
        <translation>Aucune image n’a pu être lue dans la vidéo</translation>
    </message>
    <message>
        <source>无法定位到起点</source>
        <translation>Impossible d’aller au début</translation>
    </message>
    <message>
        <source>读不到第一帧</source>
        <translation>Impossible de lire la première image</translation>
    </message>
    <message>
        <source>视频尺寸无效</source>
        <translation>Taille de vidéo non valide</translation>
    </message>
    <message>
        <source>创建写入器</source>
        <translation>création de l’encodeur</translation>
    </message>
    <message>
        <source>添加视频流</source>
        <translation>ajout du flux vidéo</translation>
    </message>
    <message>
        <source>设置输入格式</source>
        <translation>choix du format d’entrée</translation>
    </message>
    <message>
        <source>开始写入</source>
        <translation>début de l’écriture</translation>
    </message>
    <message>
        <source>写入器没有打开</source>
        <translation>L’encodeur n’est pas ouvert</translation>
    </message>
    <message>
        <source>收尾</source>
        <translation>finalisation du fichier</translation>
    </message>
    <message>
        <source>没有要写入的片段</source>
        <translation>Rien à écrire</translation>
    </message>
    <message>
        <source>写入视频失败</source>
        <translation>Impossible d’écrire la vidéo</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>ouverture du fichier</translation>
    </message>
    <message>
        <source>读取流信息</source>
        <translation>lecture des informations du flux</translation>
    </message>
    <message>
        <source>查找视频流</source>
        <translation>recherche du flux vidéo</translation>
    </message>
    <message>
        <source>创建输出</source>
        <translation>création de la sortie</translation>
    </message>
    <message>
        <source>添加音频流</source>
        <translation>ajout du flux audio</translation>
    </message>
    <message>
        <source>无法混合音轨</source>
        <translation>Impossible de mixer les pistes audio</translation>
    </message>
    <message>
        <source>创建文件</source>
        <translation>création du fichier</translation>
    </message>
    <message>
        <source>定位</source>
        <translation>positionnement</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>lecture</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>écriture</translation>
    </message>
    <message>
        <source>编码音频</source>
        <translation>encodage audio</translation>
    </message>
    <message>
        <source>读取视频</source>
        <translation>lecture de la vidéo</translation>
    </message>
    <message>
        <source>完成写入</source>
        <translation>finalisation du fichier</translation>
    </message>
    <message>
        <source>原画直存只能保存一段连续的范围</source>
        <translation>Le flux d’origine ne peut être conservé que pour une plage continue</translation>
    </message>
    <message>
        <source>无法载入媒体组件（FFmpeg），请重新安装 Dravik</source>
        <translation>Impossible de charger le composant multimédia (FFmpeg). Réinstallez Dravik.</translation>
    </message>
    <message>
        <source>找不到文件「%1」：它可能已被移动或删除。</source>
        <translation>Fichier « %1 » introuvable : il a peut-être été déplacé ou supprimé.</translation>
    </message>
    <message>
        <source>没有读取文件「%1」的权限。</source>
        <translation>Vous n’avez pas l’autorisation de lire le fichier « %1 ».</translation>
    </message>
    <message>
        <source>「%1」是文件夹，不是视频文件。</source>
        <translation>« %1 » est un dossier, pas un fichier vidéo.</translation>
    </message>
    <message>
        <source>视频文件「%1」不完整或已损坏，读不出它的格式：录制被中断、复制或下载没有完成的文件常会这样。如果还有原文件，请重新复制一份再打开。</source>
        <translation>Le fichier vidéo « %1 » est incomplet ou endommagé : son format est illisible. Cela arrive souvent quand un enregistrement a été interrompu ou qu’une copie ou un téléchargement n’est pas allé au bout. Si vous avez encore l’original, copiez-le de nouveau et ouvrez la nouvelle copie.</translation>
    </message>
    <message>
        <source>「%1」里没有视频画面（可能只有声音）：请选择一个视频文件。</source>
        <translation>« %1 » ne contient pas d’image vidéo (peut-être seulement du son). Choisissez un fichier vidéo.</translation>
    </message>
    <message>
        <source>不支持这个视频的编码格式（%1）：请先用其他程序把它转成 H.264 编码的 MP4，再打开。</source>
        <translation>Le codec de cette vidéo (%1) n’est pas pris en charge. Convertissez-la d’abord en MP4 H.264 avec un autre programme, puis ouvrez ce fichier.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>图像缺失</source>
        <translation>Image manquante</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>Enregistrée</translation>
    </message>
    <message>
        <source>已贴图</source>
        <translation>Épinglée</translation>
    </message>
    <message>
        <source>已编辑</source>
        <translation>Modifiée</translation>
    </message>
    <message>
        <source>已导入</source>
        <translation>Importée</translation>
    </message>
    <message>
        <source>已分享</source>
        <translation>Partagée</translation>
    </message>
    <message>
        <source>录屏</source>
        <translation>Enregistrement d’écran</translation>
    </message>
    <message>
        <source>录制指南</source>
        <translation>Enregistrer un guide</translation>
    </message>
    <message>
        <source>已导出</source>
        <translation>Exportée</translation>
    </message>
    <message>
        <source>未完成</source>
        <translation>Inachevée</translation>
    </message>
    <message>
        <source>点击移除标签「%1」</source>
        <translation>Cliquer pour retirer l’étiquette « %1 »</translation>
    </message>
    <message>
        <source>噪点</source>
        <translation>Bruit</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>格宽</source>
        <translation>Largeur de cellule</translation>
    </message>
    <message>
        <source>格高</source>
        <translation>Hauteur de cellule</translation>
    </message>
    <message>
        <source>振幅</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>画布旋转</source>
        <translation>Rotation du canevas</translation>
    </message>
    <message>
        <source>单元旋转</source>
        <translation>Rotation des cellules</translation>
    </message>
    <message>
        <source>波动</source>
        <translation>Ondulation</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>把当前颜色加进色板</source>
        <translation>Ajouter la couleur actuelle à la palette</translation>
    </message>
    <message>
        <source>左：原来的颜色&#x3000;右：现在的颜色</source>
        <translation>Gauche : couleur précédente   Droite : couleur actuelle</translation>
    </message>
    <message>
        <source>取色：点一下，再点画面上任意位置吸取颜色（Esc 取消）</source>
        <translation>Pipette : cliquez ici, puis n’importe où sur l’écran (Esc pour annuler)</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>Copié</translation>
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
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>近三天</source>
        <translation>3 derniers jours</translation>
    </message>
    <message>
        <source>近 7 天</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>以上</source>
        <translation>Plus ancien</translation>
    </message>
    <message>
        <source>自定义颜色</source>
        <translation>Couleur personnalisée</translation>
    </message>
    <message>
        <source>原色</source>
        <translation>Couleur d’origine</translation>
    </message>
    <message numerus="yes">
        <source>%n 步</source>
        <translation>
            <numerusform>%n étape</numerusform>
            <numerusform>%n étapes</numerusform>
        </translation>
    </message>
    <message>
        <source>导出 HTML</source>
        <translation>Exporter en HTML</translation>
    </message>
    <message>
        <source>HTML 文档 (*.html)</source>
        <translation>Document HTML (*.html)</translation>
    </message>
    <message>
        <source>导出 PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>PDF 文档 (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>导出 Markdown</source>
        <translation>Exporter en Markdown</translation>
    </message>
    <message>
        <source>Markdown 文档 (*.md)</source>
        <translation>Document Markdown (*.md)</translation>
    </message>
    <message>
        <source>导出 Word</source>
        <translation>Exporter en Word</translation>
    </message>
    <message>
        <source>Word 文档 (*.docx)</source>
        <translation>Document Word (*.docx)</translation>
    </message>
    <message>
        <source>导出 PowerPoint</source>
        <translation>Exporter en PowerPoint</translation>
    </message>
    <message>
        <source>PowerPoint 演示文稿 (*.pptx)</source>
        <translation>Présentation PowerPoint (*.pptx)</translation>
    </message>
    <message>
        <source>导出 SCORM 课件包</source>
        <translation>Exporter un paquet SCORM</translation>
    </message>
    <message>
        <source>SCORM 1.2 课件包 (*.zip)</source>
        <translation>Paquet SCORM 1.2 (*.zip)</translation>
    </message>
    <message>
        <source>导出 JSON</source>
        <translation>Exporter en JSON</translation>
    </message>
    <message>
        <source>JSON 文件 (*.json)</source>
        <translation>Fichier JSON (*.json)</translation>
    </message>
</context>
<context>
    <name>QStyledItemDelegate</name>
    <message>
        <source>（未命名）</source>
        <translation>(Sans titre)</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>适应窗口</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>原始大小（100%）</source>
        <translation>Taille réelle (100%)</translation>
    </message>
</context>
<context>
    <name>SaveService</name>
    <message>
        <source>没有可保存的图片</source>
        <translation>Aucune image à enregistrer</translation>
    </message>
    <message>
        <source>未指定保存目录</source>
        <translation>Aucun dossier d’enregistrement indiqué</translation>
    </message>
    <message>
        <source>无法创建目录：%1</source>
        <translation>Impossible de créer le dossier : %1</translation>
    </message>
    <message>
        <source>写入文件失败：%1</source>
        <translation>Impossible d’écrire le fichier : %1</translation>
    </message>
    <message>
        <source>磁盘已满。请腾出空间，或在设置的「保存」页换一个保存位置。</source>
        <translation>Le disque est plein. Libérez de l’espace ou choisissez un autre emplacement dans la page « Enregistrer » des paramètres.</translation>
    </message>
    <message>
        <source>没有写入这个文件夹的权限。请在设置的「保存」页换一个保存位置。</source>
        <translation>Vous n’avez pas le droit d’écrire dans ce dossier. Choisissez un autre emplacement dans la page « Enregistrer » des paramètres.</translation>
    </message>
    <message>
        <source>这个文件夹在只读的磁盘上。请在设置的「保存」页换一个保存位置。</source>
        <translation>Ce dossier se trouve sur un disque en lecture seule. Choisissez un autre emplacement dans la page « Enregistrer » des paramètres.</translation>
    </message>
    <message>
        <source>文件超过了系统允许的大小。</source>
        <translation>Le fichier dépasse la taille autorisée par le système.</translation>
    </message>
    <message>
        <source>写入文件失败：%1
%2</source>
        <translation>Impossible d’écrire le fichier : %1
%2</translation>
    </message>
</context>
<context>
    <name>ShareSettingsDialog</name>
    <message>
        <source>永不过期</source>
        <translation>N’expire jamais</translation>
    </message>
    <message>
        <source>%1 到期</source>
        <translation>Expire le %1</translation>
    </message>
    <message>
        <source>已于 %1 过期</source>
        <translation>A expiré le %1</translation>
    </message>
</context>
<context>
    <name>StepExport</name>
    <message>
        <source>无法创建图片目录：%1</source>
        <translation>Impossible de créer le dossier d’images : %1</translation>
    </message>
    <message>
        <source>无法写入图片：%1</source>
        <translation>Impossible d’écrire l’image : %1</translation>
    </message>
    <message>
        <source>无法生成 PDF</source>
        <translation>Impossible de créer le PDF</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Astuce</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>zh-CN</source>
        <translation>fr</translation>
    </message>
    <message numerus="yes">
        <source>共 %n 步</source>
        <translation>
            <numerusform>%n étape</numerusform>
            <numerusform>%n étapes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StepTitle</name>
    <message>
        <source>按钮</source>
        <translation>bouton</translation>
    </message>
    <message>
        <source>下拉菜单</source>
        <translation>menu déroulant</translation>
    </message>
    <message>
        <source>菜单项</source>
        <translation>élément de menu</translation>
    </message>
    <message>
        <source>菜单</source>
        <translation>menu</translation>
    </message>
    <message>
        <source>单选按钮</source>
        <translation>bouton radio</translation>
    </message>
    <message>
        <source>链接</source>
        <translation>lien</translation>
    </message>
    <message>
        <source>输入框</source>
        <translation>champ</translation>
    </message>
    <message>
        <source>标签页</source>
        <translation>onglet</translation>
    </message>
    <message>
        <source>列表项</source>
        <translation>élément de liste</translation>
    </message>
    <message>
        <source>按下按键</source>
        <translation>Appuyer sur une touche</translation>
    </message>
    <message>
        <source>按下 %1</source>
        <translation>Appuyer sur %1</translation>
    </message>
    <message>
        <source>在 %1 中按下 %2</source>
        <translation>Appuyer sur %2 dans %1</translation>
    </message>
    <message>
        <source>双击</source>
        <translation>Double-cliquer</translation>
    </message>
    <message>
        <source>右键点击</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <source>点击</source>
        <translation>Cliquer</translation>
    </message>
    <message>
        <source>在 %1 中双击</source>
        <translation>Double-cliquer dans %1</translation>
    </message>
    <message>
        <source>在 %1 中右键点击</source>
        <translation>Clic droit dans %1</translation>
    </message>
    <message>
        <source>在 %1 中点击</source>
        <translation>Cliquer dans %1</translation>
    </message>
    <message>
        <source>双击「%1」</source>
        <translation>Double-cliquer sur « %1 »</translation>
    </message>
    <message>
        <source>双击「%1」%2</source>
        <translation>Double-cliquer sur le %2 « %1 »</translation>
    </message>
    <message>
        <source>右键点击「%1」</source>
        <translation>Clic droit sur « %1 »</translation>
    </message>
    <message>
        <source>右键点击「%1」%2</source>
        <translation>Clic droit sur le %2 « %1 »</translation>
    </message>
    <message>
        <source>点击「%1」</source>
        <translation>Cliquer sur « %1 »</translation>
    </message>
    <message>
        <source>点击「%1」%2</source>
        <translation>Cliquer sur le %2 « %1 »</translation>
    </message>
    <message>
        <source>如何使用 %1</source>
        <translation>Comment utiliser %1</translation>
    </message>
    <message>
        <source>操作指南 %1</source>
        <translation>Guide pas à pas %1</translation>
    </message>
</context>
<context>
    <name>WelcomeArt</name>
    <message>
        <source>上一张截图</source>
        <translation>Capture précédente</translation>
    </message>
    <message>
        <source>回到当前</source>
        <translation>Revenir à l&apos;actuelle</translation>
    </message>
</context>
<context>
    <name>WindowChrome</name>
    <message>
        <source>最小化</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ZipWriter</name>
    <message>
        <source>有文件在打包时发生了变化，请稍后重试</source>
        <translation>Un fichier a changé pendant l’empaquetage. Réessayez dans un instant.</translation>
    </message>
</context>
<context>
    <name>dravik::AppController</name>
    <message>
        <source>截图失败</source>
        <translation>Échec de la capture</translation>
    </message>
    <message>
        <source>保存失败：%1</source>
        <translation>Impossible d’enregistrer : %1</translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation>Impossible de modifier le réglage</translation>
    </message>
    <message>
        <source>链接已更新</source>
        <translation>Lien mis à jour</translation>
    </message>
    <message>
        <source> · 已设置密码</source>
        <translation> · avec mot de passe</translation>
    </message>
    <message>
        <source> · 无密码</source>
        <translation> · sans mot de passe</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>Une erreur s’est produite</translation>
    </message>
    <message>
        <source>链接已失效</source>
        <translation>Lien désactivé</translation>
    </message>
    <message>
        <source>访客将无法再打开，云端文件仍保留</source>
        <translation>Les visiteurs ne peuvent plus l’ouvrir ; le fichier reste dans votre espace cloud</translation>
    </message>
    <message>
        <source>Dravik · 上传完成</source>
        <translation>Dravik · Envoi terminé</translation>
    </message>
    <message>
        <source>Dravik · 正在上传 %1%</source>
        <translation>Dravik · Envoi en cours %1%</translation>
    </message>
    <message>
        <source>正在上传…</source>
        <translation>Envoi en cours…</translation>
    </message>
    <message>
        <source>上传完成</source>
        <translation>Envoi terminé</translation>
    </message>
    <message>
        <source>Dravik 录屏 %1.%2</source>
        <translation>Enregistrement Dravik %1.%2</translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation>Échec de l’envoi</translation>
    </message>
    <message>
        <source>选择要编辑的图片</source>
        <translation>Choisir une image à modifier</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Impossible d’ouvrir</translation>
    </message>
    <message>
        <source>无法读取图片：%1</source>
        <translation>Impossible de lire l’image : %1</translation>
    </message>
    <message>
        <source>截图历史</source>
        <translation>Historique des captures</translation>
    </message>
    <message>
        <source>图像文件已不存在，已从历史中移除这条记录</source>
        <translation>Le fichier image n’existe plus ; l’entrée a été retirée de l’historique</translation>
    </message>
    <message>
        <source>该历史记录的图像文件缺失</source>
        <translation>Le fichier image de cette entrée est manquant</translation>
    </message>
    <message>
        <source>与「%1」冲突</source>
        <translation>En conflit avec « %1 »</translation>
    </message>
    <message>
        <source>Dravik 快捷键注册失败</source>
        <translation>Dravik n’a pas pu enregistrer les raccourcis</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Épingler</translation>
    </message>
    <message>
        <source>剪贴板里没有可贴的内容</source>
        <translation>Rien à épingler dans le presse-papiers</translation>
    </message>
    <message>
        <source>录屏失败</source>
        <translation>Échec de l’enregistrement d’écran</translation>
    </message>
    <message>
        <source>摄像头不可用</source>
        <translation>Caméra indisponible</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>Enregistrer la capture</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg)</source>
        <translation>Images (*.png *.jpg)</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message>
        <source>“%1”已存在，要替换它吗？</source>
        <translation>« %1 » existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>放弃</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Impossible d’enregistrer</translation>
    </message>
    <message>
        <source>换个位置保存这张截图？</source>
        <translation>Enregistrer cette capture ailleurs ?</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>Enregistrée</translation>
    </message>
    <message>
        <source>录制指南</source>
        <translation>Enregistrer un guide</translation>
    </message>
    <message>
        <source>请先结束当前的截图或录屏。</source>
        <translation>Terminez d’abord la capture ou l’enregistrement en cours.</translation>
    </message>
    <message>
        <source>操作指南已保存，可在托盘「最近的指南」里打开。</source>
        <translation>Guide enregistré. Ouvrez-le depuis « Guides récents » dans le menu de la zone de notification.</translation>
    </message>
    <message>
        <source>操作指南</source>
        <translation>Guide pas à pas</translation>
    </message>
    <message>
        <source>无法打开操作指南：%1</source>
        <translation>Impossible d’ouvrir le guide : %1</translation>
    </message>
    <message>
        <source>整个屏幕</source>
        <translation>Écran entier</translation>
    </message>
    <message>
        <source>选择区域…</source>
        <translation>Sélectionner une zone…</translation>
    </message>
    <message>
        <source>只记录某个应用：</source>
        <translation>N’enregistrer qu’une application :</translation>
    </message>
    <message>
        <source>还没有操作指南</source>
        <translation>Aucun guide pour l’instant</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>长截图</source>
        <translation>Capture défilante</translation>
    </message>
    <message>
        <source>文字识别</source>
        <translation>Reconnaissance de texte</translation>
    </message>
    <message>
        <source>停止录屏</source>
        <translation>Arrêter l’enregistrement</translation>
    </message>
    <message>
        <source>录屏</source>
        <translation>Enregistrement d’écran</translation>
    </message>
    <message>
        <source>指南录制范围</source>
        <translation>Zone du guide</translation>
    </message>
    <message>
        <source>贴图剪贴板</source>
        <translation>Épingler le presse-papiers</translation>
    </message>
    <message>
        <source>关闭所有贴图</source>
        <translation>Fermer toutes les épingles</translation>
    </message>
    <message>
        <source>取消贴图点击穿透</source>
        <translation>Ne plus laisser passer les clics</translation>
    </message>
    <message>
        <source>截图历史…</source>
        <translation>Historique des captures…</translation>
    </message>
    <message>
        <source>图片编辑…</source>
        <translation>Éditeur d’images…</translation>
    </message>
    <message>
        <source>打开录像…</source>
        <translation>Ouvrir un enregistrement…</translation>
    </message>
    <message>
        <source>最近的指南</source>
        <translation>Guides récents</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>使用指南…</source>
        <translation>Guide d’utilisation…</translation>
    </message>
    <message>
        <source>发送反馈…</source>
        <translation>Envoyer un avis…</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>退出 Dravik</source>
        <translation>Quitter Dravik</translation>
    </message>
    <message>
        <source>图片编辑</source>
        <translation>Éditeur d’images</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>%n 个文件上传完成</source>
        <translation>
            <numerusform>%n fichier envoyé</numerusform>
            <numerusform>%n fichiers envoyés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 条链接已复制</source>
        <translation>
            <numerusform>%n lien copié</numerusform>
            <numerusform>%n liens copiés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1（%n 步）</source>
        <translation>
            <numerusform>%1 (%n étape)</numerusform>
            <numerusform>%1 (%n étapes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>停止录制指南（%n 步）</source>
        <translation>
            <numerusform>Arrêter le guide (%n étape)</numerusform>
            <numerusform>Arrêter le guide (%n étapes)</numerusform>
        </translation>
    </message>
    <message>
        <source>打开系统设置</source>
        <translation>Ouvrir les paramètres système</translation>
    </message>
    <message>
        <source>稍后</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>需要屏幕录制权限</source>
        <translation>Autorisation d’enregistrement d’écran requise</translation>
    </message>
    <message>
        <source>Dravik 需要「屏幕录制」权限才能截图。</source>
        <translation>Dravik a besoin de l’autorisation d’enregistrer l’écran pour faire des captures.</translation>
    </message>
    <message>
        <source>请在桌面的 设置 → 隐私 → 屏幕共享 中允许 Dravik 录制屏幕，然后重新触发截图（部分桌面需要重新登录）。</source>
        <translation>Autorisez Dravik à enregistrer l’écran dans Paramètres → Confidentialité → Partage d’écran de votre bureau, puis relancez la capture (certains bureaux demandent de rouvrir la session).</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Suppression impossible</translation>
    </message>
    <message>
        <source>已从云端删除</source>
        <translation>Supprimé du cloud</translation>
    </message>
    <message>
        <source>链接已失效，本机历史记录仍保留</source>
        <translation>Lien désactivé ; l’entrée reste dans l’historique de cet ordinateur</translation>
    </message>
    <message>
        <source>重命名失败</source>
        <translation>Impossible de renommer</translation>
    </message>
    <message>
        <source>已重命名</source>
        <translation>Renommé</translation>
    </message>
    <message>
        <source>「%1」未通过自动安全检查，链接已失效。</source>
        <translation>« %1 » n’a pas passé le contrôle de sécurité automatique ; son lien a été désactivé.</translation>
    </message>
    <message>
        <source>%1 个文件未通过自动安全检查，链接已失效。</source>
        <translation>%1 fichiers n’ont pas passé le contrôle de sécurité automatique ; leurs liens ont été désactivés.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>分享链接已被下架</source>
        <translation>Lien de partage retiré</translation>
    </message>
    <message>
        <source>导出完成</source>
        <translation>Exportation terminée</translation>
    </message>
    <message>
        <source>无法打开录像</source>
        <translation>Impossible d’ouvrir l’enregistrement</translation>
    </message>
    <message>
        <source>打开录像</source>
        <translation>Ouvrir un enregistrement</translation>
    </message>
    <message>
        <source>Dravik 录制 / 视频 (*.dravik *.mp4 *.mov)</source>
        <translation>Enregistrements Dravik / vidéos (*.dravik *.mp4 *.mov)</translation>
    </message>
    <message>
        <source>分享失败</source>
        <translation>Échec du partage</translation>
    </message>
    <message numerus="yes">
        <source>上次录屏意外中断，已恢复 %n 段录像（最后约一秒可能缺失），可在截图历史中打开；文件在 %1</source>
        <translation>
            <numerusform>Le dernier enregistrement a été interrompu ; %n enregistrement a été récupéré (la dernière seconde peut manquer). Ouvrez-le depuis l’historique ; le fichier est dans %1</numerusform>
            <numerusform>Le dernier enregistrement a été interrompu ; %n enregistrements ont été récupérés (la dernière seconde peut manquer). Ouvrez-les depuis l’historique ; les fichiers sont dans %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>上次录屏意外中断，已恢复 %n 段录像（最后约一秒可能缺失），文件在 %1</source>
        <translation>
            <numerusform>Le dernier enregistrement a été interrompu ; %n enregistrement a été récupéré (la dernière seconde peut manquer). Le fichier est dans %1</numerusform>
            <numerusform>Le dernier enregistrement a été interrompu ; %n enregistrements ont été récupérés (la dernière seconde peut manquer). Les fichiers sont dans %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 段中断的录屏没有可用的画面，已删除。</source>
        <translation>
            <numerusform>%n enregistrement interrompu ne contenait aucune image utilisable et a été supprimé.</numerusform>
            <numerusform>%n enregistrements interrompus ne contenaient aucune image utilisable et ont été supprimés.</numerusform>
        </translation>
    </message>
    <message>
        <source>上次导出没有完成，未保存：%1。未完成的临时文件已删除，请重新导出。</source>
        <translation>La dernière exportation n’a pas abouti et n’a pas été enregistrée : %1. Ses fichiers temporaires inachevés ont été supprimés ; veuillez exporter à nouveau.</translation>
    </message>
    <message>
        <source>已恢复上次中断的工作</source>
        <translation>Travail interrompu récupéré</translation>
    </message>
    <message>
        <source>%1 不可用</source>
        <translation>%1 ne fonctionne pas</translation>
    </message>
    <message>
        <source>%1
在「设置 › 快捷键」中换一个组合；被其他程序占用的组合在那个程序放开后自动恢复。</source>
        <translation>%1
Choisissez une autre combinaison dans Paramètres › Raccourcis. Une combinaison qu’un autre programme occupe refonctionne d’elle-même dès que ce programme la libère.</translation>
    </message>
    <message>
        <source>录制的部分内容无法读取</source>
        <translation>Une partie de l’enregistrement est illisible</translation>
    </message>
    <message>
        <source>正在生成 PDF…</source>
        <translation>Création du PDF…</translation>
    </message>
    <message>
        <source>未能写入剪贴板，请点“复制链接”重试</source>
        <translation>Non copié : cliquez sur « Copier le lien »</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Non copié</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>Impossible d’écrire dans le presse-papiers. Réessayez</translation>
    </message>
    <message>
        <source>上次把录屏转成 GIF 时程序意外退出，GIF 没有保存下来。录像本身是完整的，已放进截图历史：在那里打开它，用「导出为 GIF 动图…」重新生成。文件在 %1</source>
        <translation>Dravik s’est fermé de manière inattendue pendant la conversion du dernier enregistrement d’écran en GIF ; le GIF n’a pas été enregistré. L’enregistrement lui-même est complet et se trouve dans l’historique des captures : ouvrez-le depuis celui-ci et choisissez « Exporter en GIF… » pour recréer le GIF. Le fichier est %1</translation>
    </message>
    <message>
        <source>上次把录屏转成 GIF 时程序意外退出，GIF 没有保存下来。录像本身是完整的，文件在 %1：用托盘菜单的「打开录像…」打开它，再用「导出为 GIF 动图…」重新生成。</source>
        <translation>Dravik s’est fermé de manière inattendue pendant la conversion du dernier enregistrement d’écran en GIF ; le GIF n’a pas été enregistré. L’enregistrement lui-même est complet ; le fichier est %1. Ouvrez-le avec « Ouvrir un enregistrement… » dans le menu de la zone de notification et choisissez « Exporter en GIF… » pour recréer le GIF.</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>Impossible d&apos;ouvrir le fichier</translation>
    </message>
    <message>
        <source>这是一个文件夹。Dravik 只能打开图片和录像（.dravik、.mp4、.mov）。</source>
        <translation>C&apos;est un dossier. Dravik ne peut ouvrir que des images et des enregistrements (.dravik, .mp4, .mov).</translation>
    </message>
    <message>
        <source>这不是普通文件。Dravik 只能打开图片和录像（.dravik、.mp4、.mov）。</source>
        <translation>Ce n&apos;est pas un fichier ordinaire. Dravik ne peut ouvrir que des images et des enregistrements (.dravik, .mp4, .mov).</translation>
    </message>
    <message>
        <source>已保存到 %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
</context>
<context>
    <name>dravik::ImageLoad</name>
    <message>
        <source>图片太大，无法打开（%1 × %2）</source>
        <translation>Cette image est trop grande pour être ouverte (%1 × %2)</translation>
    </message>
    <message>
        <source>无法读取此文件：文件不存在或无权访问</source>
        <translation>Impossible de lire ce fichier : il n&apos;existe pas ou l&apos;accès est refusé</translation>
    </message>
    <message>
        <source>无法读取此文件：不是图片</source>
        <translation>Impossible de lire ce fichier : ce n&apos;est pas une image</translation>
    </message>
    <message>
        <source>无法读取此图片：文件已损坏或不完整</source>
        <translation>Impossible de lire cette image : le fichier est endommagé ou incomplet</translation>
    </message>
    <message>
        <source>无法打开图片</source>
        <translation>Impossible d&apos;ouvrir l&apos;image</translation>
    </message>
    <message>
        <source>剪贴板里没有图片</source>
        <translation>Le presse-papiers ne contient aucune image</translation>
    </message>
</context>
<context>
    <name>dravik::RecordController</name>
    <message>
        <source>摄像头无法录制：%1</source>
        <translation>La caméra ne peut pas enregistrer : %1</translation>
    </message>
    <message>
        <source>未授予输入监控权限：本次录制不会记录鼠标 / 按键。请允许 Dravik 读取键盘和鼠标事件后重新录制。</source>
        <translation>La surveillance des entrées n’est pas autorisée : cet enregistrement ne montrera ni la souris ni les touches. Autorisez Dravik à lire les événements du clavier et de la souris, puis recommencez.</translation>
    </message>
    <message>
        <source>录制失败</source>
        <translation>Échec de l’enregistrement</translation>
    </message>
    <message>
        <source>没有找到可用的麦克风：请接入麦克风，并在声音设置里选择它作为输入设备</source>
        <translation>Aucun micro utilisable. Branchez-en un et choisissez-le comme entrée dans les paramètres du son.</translation>
    </message>
    <message>
        <source>保存 GIF</source>
        <translation>Enregistrer le GIF</translation>
    </message>
    <message>
        <source>保存录像</source>
        <translation>Enregistrer la vidéo</translation>
    </message>
    <message>
        <source>GIF 动图 (*.gif)</source>
        <translation>Animation GIF (*.gif)</translation>
    </message>
    <message>
        <source>MP4 视频 (*.mp4)</source>
        <translation>Vidéo MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>无法写入：%1</source>
        <translation>Écriture impossible : %1</translation>
    </message>
    <message>
        <source>正在合成 GIF…</source>
        <translation>Création du GIF…</translation>
    </message>
    <message>
        <source>GIF 合成失败：%1</source>
        <translation>Impossible de créer le GIF : %1</translation>
    </message>
    <message>
        <source>这次录制没有麦克风声音：没有找到可用的麦克风。请接入麦克风，并在声音设置里把它选为输入设备。</source>
        <translation>Cet enregistrement n’a pas de son du micro : aucun micro disponible n’a été trouvé. Branchez-en un et choisissez-le comme périphérique d’entrée dans les paramètres du son.</translation>
    </message>
    <message>
        <source>摄像头不可用</source>
        <translation>Caméra indisponible</translation>
    </message>
    <message>
        <source>录制声音</source>
        <translation>Son de l’enregistrement</translation>
    </message>
    <message>
        <source>录屏权限</source>
        <translation>Autorisation d’enregistrement d’écran</translation>
    </message>
</context>
<context>
    <name>dravik::StepRecordController</name>
    <message>
        <source>录制指南需要「输入监控」权限来记录点击：请在 系统设置 → 隐私与安全性 → 输入监控 里勾选 Dravik，然后重试。</source>
        <translation>Les guides pas à pas ont besoin de l’autorisation de surveiller les entrées pour enregistrer les clics. Accordez-la à Dravik, puis réessayez.</translation>
    </message>
    <message>
        <source>无法创建操作指南目录</source>
        <translation>Impossible de créer le dossier du guide</translation>
    </message>
    <message>
        <source>整个屏幕</source>
        <translation>Écran entier</translation>
    </message>
    <message>
        <source>选区 %1×%2</source>
        <translation>Sélection %1×%2</translation>
    </message>
    <message>
        <source>无法开始取帧（需要「屏幕录制」权限）</source>
        <translation>Impossible de capturer des images (autorisation d’enregistrement d’écran requise)</translation>
    </message>
    <message>
        <source>无法监听鼠标点击</source>
        <translation>Impossible d’écouter les clics de souris</translation>
    </message>
    <message>
        <source>无法保存第 %1 步的截图：%2</source>
        <translation>Impossible d’enregistrer la capture de l’étape %1 : %2</translation>
    </message>
    <message>
        <source>无法保存操作指南，已录制的截图保留在：%1</source>
        <translation>Impossible d’enregistrer le guide ; les captures restent dans %1</translation>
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
        <translation>Mosaïque</translation>
    </message>
    <message>
        <source>右下角</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>左下角</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>右上角</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>左上角</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>顶部居中</source>
        <translation>En haut au centre</translation>
    </message>
    <message>
        <source>底部居中</source>
        <translation>En bas au centre</translation>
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
        <translation>Heure</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>时</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>12时</source>
        <translation>Heure (12 h)</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Seconde</translation>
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
        <translation>Combinaison de touches non valide</translation>
    </message>
    <message>
        <source>不支持的按键</source>
        <translation>Touche non prise en charge</translation>
    </message>
    <message>
        <source>无法安装键盘钩子（错误码 %1）</source>
        <translation>Impossible d’installer le crochet clavier (erreur %1)</translation>
    </message>
    <message>
        <source>该组合键已被其他程序占用</source>
        <translation>Un autre programme utilise déjà cette combinaison</translation>
    </message>
</context>
<context>
    <name>dravik::platform::LinuxInputMonitor</name>
    <message>
        <source>无法安装键鼠监听</source>
        <translation>Impossible de surveiller le clavier et la souris</translation>
    </message>
</context>
<context>
    <name>dravik::platform::LinuxScreenCapturer</name>
    <message>
        <source>抓取屏幕失败：%1</source>
        <translation>Impossible de capturer l’écran : %1</translation>
    </message>
</context>
<context>
    <name>dravik::platform::LinuxUpdater</name>
    <message>
        <source>检查更新失败：%1</source>
        <translation>Impossible de rechercher des mises à jour : %1</translation>
    </message>
    <message>
        <source>当前已是最新版本。</source>
        <translation>Vous avez la dernière version.</translation>
    </message>
    <message>
        <source>下载地址必须使用 HTTPS</source>
        <translation>L’adresse de téléchargement doit utiliser HTTPS</translation>
    </message>
    <message>
        <source>更新没有有效的签名</source>
        <translation>La mise à jour n’a pas de signature valide</translation>
    </message>
    <message>
        <source>下载更新失败：%1</source>
        <translation>Impossible de télécharger la mise à jour : %1</translation>
    </message>
    <message>
        <source>下载的更新未通过签名校验，已丢弃。</source>
        <translation>La mise à jour téléchargée a échoué à la vérification de signature et a été supprimée.</translation>
    </message>
    <message>
        <source>无法写入 %1</source>
        <translation>Impossible d’écrire %1</translation>
    </message>
    <message>
        <source>新版本 %1 已下载并通过签名校验，保存在：
%2
请退出 Dravik 后用系统的软件包工具安装。</source>
        <translation>La version %1 a été téléchargée et sa signature vérifiée. Elle se trouve dans :
%2
Quittez Dravik, puis installez-la avec le gestionnaire de paquets de votre système.</translation>
    </message>
    <message>
        <source>Dravik 更新</source>
        <translation>Mise à jour de Dravik</translation>
    </message>
</context>
<context>
    <name>dravik::record::Package</name>
    <message>
        <source>无法把录制解压到临时文件夹 %1：磁盘可能已满，或者没有写入权限。请腾出磁盘空间后再试。</source>
        <translation>Impossible de décompresser l’enregistrement dans le dossier temporaire %1 : le disque est peut-être plein, ou l’écriture n’y est pas autorisée. Libérez de l’espace disque et réessayez.</translation>
    </message>
    <message>
        <source>「%1」不是完整的 Dravik 录制：文件可能已损坏，或者复制、下载没有完成。如果还有原文件，请重新复制一份再打开。</source>
        <translation>« %1 » n’est pas un enregistrement Dravik complet : le fichier est peut-être endommagé, ou une copie ou un téléchargement n’est pas allé au bout. Si vous avez encore l’original, copiez-le de nouveau et ouvrez la nouvelle copie.</translation>
    </message>
    <message>
        <source>找不到文件「%1」：它可能已被移动或删除。</source>
        <translation>Fichier « %1 » introuvable : il a peut-être été déplacé ou supprimé.</translation>
    </message>
    <message>
        <source>没有读取文件「%1」的权限。</source>
        <translation>Vous n’avez pas l’autorisation de lire le fichier « %1 ».</translation>
    </message>
    <message>
        <source>「%1」里没有视频，无法打开：它可能不是 Dravik 保存的录制，或者已损坏。</source>
        <translation>« %1 » ne contient pas de vidéo et ne peut pas être ouvert : ce n’est peut-être pas un enregistrement de Dravik, ou il est endommagé.</translation>
    </message>
    <message>
        <source>保存已取消。</source>
        <translation>L’enregistrement a été annulé.</translation>
    </message>
    <message>
        <source>不能把工程保存在录制本身的视频文件上：请换一个文件名。</source>
        <translation>Impossible d’enregistrer le projet à la place du fichier vidéo de l’enregistrement lui-même : choisissez un autre nom de fichier.</translation>
    </message>
</context>
<context>
    <name>dravik::ui::AttributeBar</name>
    <message>
        <source>系统默认</source>
        <translation>Valeur du système</translation>
    </message>
    <message>
        <source>更多颜色</source>
        <translation>Plus de couleurs</translation>
    </message>
    <message>
        <source>当前颜色</source>
        <translation>Couleur actuelle</translation>
    </message>
    <message>
        <source>粗细</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>水印文字，点右侧时钟插入时间</source>
        <translation>Texte du filigrane ; cliquez sur l’horloge pour insérer l’heure</translation>
    </message>
    <message>
        <source>插入时间</source>
        <translation>Insérer l’heure</translation>
    </message>
    <message>
        <source>水印排布方式</source>
        <translation>Disposition du filigrane</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>字号</source>
        <translation>Taille du texte</translation>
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
        <translation>Flèche</translation>
    </message>
    <message>
        <source>楔形</source>
        <translation>Biseau</translation>
    </message>
    <message>
        <source>空心</source>
        <translation>Creux</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>双向</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Crayon</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>智能整行：划过文字自动标记整行（需要文字识别）</source>
        <translation>Ligne intelligente : passer sur le texte marque toute la ligne (reconnaissance de texte requise)</translation>
    </message>
    <message>
        <source>智能整行</source>
        <translation>Ligne intelligente</translation>
    </message>
    <message>
        <source>点击或拖动，擦除碰到的标注</source>
        <translation>Cliquez ou faites glisser pour effacer les annotations touchées</translation>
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
        <translation>Numéro : les suivants s’ajustent automatiquement (sans sélection, c’est le prochain numéro placé)</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>Mosaïque</translation>
    </message>
    <message>
        <source>模糊</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>模糊强度</source>
        <translation>Intensité du flou</translation>
    </message>
    <message>
        <source>马赛克块大小</source>
        <translation>Taille des blocs</translation>
    </message>
    <message>
        <source>只删主体，保留框内的背景</source>
        <translation>Retirer seulement le sujet, garder le fond du cadre</translation>
    </message>
    <message>
        <source>整个框都补掉</source>
        <translation>Remplir tout le cadre</translation>
    </message>
    <message>
        <source>淡</source>
        <translation>Léger</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>深</source>
        <translation>Foncé</translation>
    </message>
    <message>
        <source>在画面上滚轮调整放大倍数</source>
        <translation>Faites défiler sur l’image pour changer le zoom</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Arrondi</translation>
    </message>
</context>
<context>
    <name>dravik::ui::BackgroundPanel</name>
    <message>
        <source>背景</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>不使用背景</source>
        <translation>Sans arrière-plan</translation>
    </message>
    <message>
        <source>纯色</source>
        <translation>Uni</translation>
    </message>
    <message>
        <source>渐变</source>
        <translation>Dégradé</translation>
    </message>
    <message>
        <source>生成的渐变背景</source>
        <translation>Arrière-plan dégradé généré</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>使用照片作背景</source>
        <translation>Utiliser une photo en arrière-plan</translation>
    </message>
    <message>
        <source>模糊</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>模糊当前图片作背景</source>
        <translation>Utiliser une copie floue de l’image en arrière-plan</translation>
    </message>
    <message>
        <source>未使用背景。下方的内边距 / 圆角 / 阴影仍可调整。</source>
        <translation>Sans arrière-plan. La marge intérieure, les coins et l’ombre restent réglables ci-dessous.</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>照片</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>已选择照片 · 点击更换</source>
        <translation>Photo choisie · cliquer pour changer</translation>
    </message>
    <message>
        <source>上传照片</source>
        <translation>Importer une photo</translation>
    </message>
    <message>
        <source>模糊程度</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>轻度</source>
        <translation>Léger</translation>
    </message>
    <message>
        <source>深度</source>
        <translation>Fort</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>选择模糊背景图片</source>
        <translation>Choisir l’image à flouter pour l’arrière-plan</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>比例</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>边距</source>
        <translation>Marge</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>阴影</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>内边距</source>
        <translation>Marge intérieure</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>L</translation>
    </message>
    <message>
        <source>高</source>
        <translation>H</translation>
    </message>
    <message>
        <source>随机配色</source>
        <translation>Couleurs aléatoires</translation>
    </message>
    <message>
        <source>重置全部</source>
        <translation>Tout réinitialiser</translation>
    </message>
    <message>
        <source>选择背景照片</source>
        <translation>Choisir une photo d’arrière-plan</translation>
    </message>
    <message>
        <source>图片主色</source>
        <translation>Couleurs de l’image</translation>
    </message>
    <message>
        <source>配色</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>种子  %1</source>
        <translation>Graine  %1</translation>
    </message>
    <message>
        <source>随机</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>无背景</source>
        <translation>Sans arrière-plan</translation>
    </message>
    <message>
        <source>自己</source>
        <translation>Elle-même</translation>
    </message>
    <message>
        <source>用这张图自己（模糊后）当背景</source>
        <translation>Utiliser cette image floutée comme arrière-plan</translation>
    </message>
    <message>
        <source>系统壁纸</source>
        <translation>Fond d’écran</translation>
    </message>
    <message>
        <source>把当前桌面壁纸作为背景</source>
        <translation>Utiliser le fond d’écran actuel</translation>
    </message>
    <message>
        <source>我的照片</source>
        <translation>Ma photo</translation>
    </message>
    <message>
        <source>点击更换照片</source>
        <translation>Cliquer pour changer de photo</translation>
    </message>
    <message>
        <source>选择一张自己的照片作为背景</source>
        <translation>Choisir une de vos photos comme arrière-plan</translation>
    </message>
    <message>
        <source>画面</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>更多设置</source>
        <translation>Plus de réglages</translation>
    </message>
</context>
<context>
    <name>dravik::ui::BusyCard</name>
    <message>
        <source>已复制</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>复制链接</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>设置密码</source>
        <translation>Définir un mot de passe</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Non copié</translation>
    </message>
</context>
<context>
    <name>dravik::ui::CaptureOverlay</name>
    <message>
        <source>%1 收在这里，点箭头展开，还可自行配置</source>
        <translation>%1 sont rangés ici. Cliquez sur la flèche pour les afficher, ou personnalisez la barre d’outils.</translation>
    </message>
    <message>
        <source>长截图没有拼出内容，再次操作将输出当前选区</source>
        <translation>La capture défilante n’a rien assemblé ; recommencer donnera la sélection actuelle</translation>
    </message>
    <message>
        <source>请先框选要拼接的区域</source>
        <translation>Sélectionnez d’abord la zone à assembler</translation>
    </message>
    <message>
        <source>选区太小，长截图需要一块足够大的区域</source>
        <translation>La sélection est trop petite pour une capture défilante</translation>
    </message>
    <message>
        <source>没有拼出内容：滚动页面后再试</source>
        <translation>Rien d’assemblé : faites défiler la page et réessayez</translation>
    </message>
    <message>
        <source>Shift 切换 · C 复制</source>
        <translation>Shift format · C copier</translation>
    </message>
    <message>
        <source>滚轮</source>
        <translation>Molette</translation>
    </message>
    <message>
        <source>调整粗细</source>
        <translation>Changer l’épaisseur</translation>
    </message>
    <message>
        <source>Shift + 拖拽</source>
        <translation>Shift + glisser</translation>
    </message>
    <message>
        <source>保持正方形</source>
        <translation>Garder un carré</translation>
    </message>
    <message>
        <source>保持正圆</source>
        <translation>Garder un cercle</translation>
    </message>
    <message>
        <source>起点到光标画直线</source>
        <translation>Ligne droite du départ au pointeur</translation>
    </message>
    <message>
        <source>拖拽</source>
        <translation>Glisser</translation>
    </message>
    <message>
        <source>框选范围，整块高亮</source>
        <translation>Encadrer une zone pour la surligner</translation>
    </message>
    <message>
        <source>点击 / 拖动</source>
        <translation>Cliquer / glisser</translation>
    </message>
    <message>
        <source>擦除碰到的标注</source>
        <translation>Effacer les annotations touchées</translation>
    </message>
    <message>
        <source>点击</source>
        <translation>Cliquer</translation>
    </message>
    <message>
        <source>添加序号</source>
        <translation>Ajouter un numéro</translation>
    </message>
    <message>
        <source>给选中的序号输入文字</source>
        <translation>Saisir un texte pour le numéro choisi</translation>
    </message>
    <message>
        <source>调整字号</source>
        <translation>Changer la taille du texte</translation>
    </message>
    <message>
        <source>框选要打码的区域</source>
        <translation>Encadrer la zone à masquer</translation>
    </message>
    <message>
        <source>调整马赛克 / 模糊强度</source>
        <translation>Changer l’intensité de la mosaïque / du flou</translation>
    </message>
    <message>
        <source>框选</source>
        <translation>Encadrer</translation>
    </message>
    <message>
        <source>用周围背景覆盖遮住内容</source>
        <translation>Couvrir le contenu avec le fond environnant</translation>
    </message>
    <message>
        <source>框选高亮区域，周围压暗</source>
        <translation>Encadrer la zone à mettre en valeur ; le reste s’assombrit</translation>
    </message>
    <message>
        <source>正方形 / 正圆</source>
        <translation>Carré / cercle</translation>
    </message>
    <message>
        <source>输入文字</source>
        <translation>Saisir du texte</translation>
    </message>
    <message>
        <source>在属性栏输入后立即出现水印</source>
        <translation>Tapez dans la barre de propriétés : le filigrane apparaît aussitôt</translation>
    </message>
    <message>
        <source>点击时间块</source>
        <translation>Cliquer sur un bloc horaire</translation>
    </message>
    <message>
        <source>插入当前时间（退格整块删除）</source>
        <translation>Insérer l’heure actuelle (Backspace efface tout le bloc)</translation>
    </message>
    <message>
        <source>调整透明度</source>
        <translation>Changer l’opacité</translation>
    </message>
    <message>
        <source>Shift + 滚轮</source>
        <translation>Shift + molette</translation>
    </message>
    <message>
        <source>调整大小</source>
        <translation>Changer la taille</translation>
    </message>
    <message>
        <source>框选要放大的区域</source>
        <translation>Encadrer la zone à agrandir</translation>
    </message>
    <message>
        <source>调整放大倍数</source>
        <translation>Changer le zoom</translation>
    </message>
    <message>
        <source>添加文字</source>
        <translation>Ajouter du texte</translation>
    </message>
    <message>
        <source>快速录制</source>
        <translation>Enregistrement rapide</translation>
    </message>
    <message>
        <source>光标 / 点击 / 按键录进画面，录完弹出保存框</source>
        <translation>Pointeur, clics et touches dans la vidéo, puis choix de l’emplacement</translation>
    </message>
    <message>
        <source>录制 GIF</source>
        <translation>Enregistrer un GIF</translation>
    </message>
    <message>
        <source>同上，录完自动转成动图</source>
        <translation>Pareil, puis conversion en GIF</translation>
    </message>
    <message>
        <source>录制并编辑</source>
        <translation>Enregistrer et modifier</translation>
    </message>
    <message>
        <source>光标 / 按键不烧录进画面，录完进编辑页加特效</source>
        <translation>Pointeur et touches à part, puis ouverture de l’éditeur pour les effets</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>调整录制范围</source>
        <translation>Ajuster la zone d’enregistrement</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Arrêter l’enregistrement</translation>
    </message>
    <message>
        <source>取消录屏</source>
        <translation>Annuler l’enregistrement</translation>
    </message>
    <message>
        <source>拖拽文字</source>
        <translation>Glisser sur le texte</translation>
    </message>
    <message>
        <source>像文本一样选中（可跨行）</source>
        <translation>Sélectionner comme du texte (sur plusieurs lignes aussi)</translation>
    </message>
    <message>
        <source>点击文字</source>
        <translation>Cliquer sur le texte</translation>
    </message>
    <message>
        <source>选中整行（Ctrl / Shift 多选）</source>
        <translation>Sélectionner la ligne (Ctrl / Shift pour plusieurs)</translation>
    </message>
    <message>
        <source>复制所选文字（没选 = 全部）</source>
        <translation>Copier le texte sélectionné (tout si rien)</translation>
    </message>
    <message>
        <source>关闭文字识别</source>
        <translation>Fermer la reconnaissance de texte</translation>
    </message>
    <message>
        <source>取消截图</source>
        <translation>Annuler la capture</translation>
    </message>
    <message>
        <source>快速复制</source>
        <translation>Copie rapide</translation>
    </message>
    <message>
        <source>框选全屏</source>
        <translation>Sélectionner tout l’écran</translation>
    </message>
    <message>
        <source>复制选区</source>
        <translation>Copier la sélection</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>Enregistrer la capture</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Épingler</translation>
    </message>
    <message>
        <source>上一个历史截图</source>
        <translation>Capture précédente de l’historique</translation>
    </message>
    <message>
        <source>下一个历史截图</source>
        <translation>Capture suivante de l’historique</translation>
    </message>
    <message>
        <source>请先拖拽选定识别区域</source>
        <translation>Faites d’abord glisser pour choisir la zone à reconnaître</translation>
    </message>
    <message>
        <source>正在识别...</source>
        <translation>Reconnaissance…</translation>
    </message>
    <message>
        <source>文字识别失败，请重试</source>
        <translation>Échec de la reconnaissance de texte. Réessayez.</translation>
    </message>
    <message>
        <source>未识别到文字，请重试</source>
        <translation>Aucun texte trouvé. Réessayez.</translation>
    </message>
    <message>
        <source>已复制全部文字</source>
        <translation>Tout le texte copié</translation>
    </message>
    <message>
        <source>已复制所选文字</source>
        <translation>Texte sélectionné copié</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>Impossible d’écrire dans le presse-papiers. Réessayez</translation>
    </message>
    <message>
        <source>现在滚动页面，滚完按 Enter</source>
        <translation>Faites défiler la page, puis appuyez sur Enter</translation>
    </message>
    <message>
        <source>有些行没能拼上：往回滚动，再慢一些</source>
        <translation>Des lignes se perdent : remontez, plus lentement</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ColorBoard</name>
    <message>
        <source>十六进制颜色值（例如 F93442）</source>
        <translation>Valeur hexadécimale (par exemple F93442)</translation>
    </message>
    <message>
        <source>色板</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>恢复成默认的 10 个预设色（自己加的、删掉的、排过序的都还原）</source>
        <translation>Rétablir les 10 couleurs par défaut (annule ajouts, suppressions et réorganisation)</translation>
    </message>
    <message>
        <source>色板是空的：点 ＋ 加入当前颜色，或点「重置」恢复默认。按住色块拖动可以调整顺序</source>
        <translation>La palette est vide. Cliquez sur ＋ pour ajouter la couleur actuelle, ou sur « Réinitialiser ». Faites glisser une couleur pour la déplacer.</translation>
    </message>
</context>
<context>
    <name>dravik::ui::EditCanvas</name>
    <message>
        <source>裁切区域无效</source>
        <translation>Zone de recadrage non valide</translation>
    </message>
    <message>
        <source>裁剪完成</source>
        <translation>Recadrée</translation>
    </message>
</context>
<context>
    <name>dravik::ui::EditHomeWindow</name>
    <message>
        <source>点击选择图片，或把图片拖到这里</source>
        <translation>Cliquez pour choisir une image, ou déposez-la ici</translation>
    </message>
    <message>
        <source>支持 PNG / JPG / WebP / BMP / GIF</source>
        <translation>PNG, JPG, WebP, BMP et GIF</translation>
    </message>
    <message>
        <source>图片编辑</source>
        <translation>Éditeur d’images</translation>
    </message>
    <message>
        <source>选一张图片开始：加背景、裁剪、拼接、标注，一次完成。</source>
        <translation>Choisissez une image : arrière-plan, recadrage, assemblage et annotations au même endroit.</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>从剪贴板打开</source>
        <translation>Ouvrir depuis le presse-papiers</translation>
    </message>
    <message>
        <source>最近的截图</source>
        <translation>Captures récentes</translation>
    </message>
    <message>
        <source>查看全部</source>
        <translation>Tout voir</translation>
    </message>
    <message>
        <source>还没有截图历史。截一张图，它就会出现在这里。</source>
        <translation>Aucune capture pour l’instant. Faites-en une et elle apparaîtra ici.</translation>
    </message>
    <message>
        <source>查看全部（%1）</source>
        <translation>Tout voir (%1)</translation>
    </message>
    <message>
        <source>%1（图像缺失）</source>
        <translation>%1 (image manquante)</translation>
    </message>
    <message>
        <source>删除这条历史</source>
        <translation>Supprimer cette entrée</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>这张截图和它的文件会被删除，无法恢复。</source>
        <translation>Cette capture et son fichier seront supprimés définitivement.</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Suppression impossible</translation>
    </message>
    <message>
        <source>这条历史没有删除，它可能已不存在，或文件无法写入。</source>
        <translation>L’entrée n’a pas été supprimée. Elle n’existe peut-être plus, ou son fichier n’est pas modifiable.</translation>
    </message>
    <message>
        <source>选择要编辑的图片</source>
        <translation>Choisir une image à modifier</translation>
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
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>dravik::ui::EditWindow</name>
    <message>
        <source>图片编辑</source>
        <translation>Éditeur d’images</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>适应窗口</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message>
        <source>展开侧边栏</source>
        <translation>Afficher le panneau</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Épingler</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>收起侧边栏</source>
        <translation>Masquer le panneau</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>Recadrer</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>拼接</source>
        <translation>Assembler</translation>
    </message>
    <message>
        <source>标注</source>
        <translation>Annoter</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>选择一个工具后，在这里调整它的样式。</source>
        <translation>Choisissez un outil pour régler son style ici.</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>比例</source>
        <translation>Format</translation>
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
        <translation>Rotation et symétrie</translation>
    </message>
    <message>
        <source>向左旋转 90°</source>
        <translation>Pivoter de 90° à gauche</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Symétrie horizontale</translation>
    </message>
    <message>
        <source>旋转图片</source>
        <translation>Faire pivoter l’image</translation>
    </message>
    <message>
        <source>旋转需要先将背景和标注合成到图片上，合成后背景和标注将无法编辑。是否继续？</source>
        <translation>La rotation fusionne d’abord l’arrière-plan et les annotations dans l’image ; ils ne seront plus modifiables. Continuer ?</translation>
    </message>
    <message>
        <source>镜像翻转</source>
        <translation>Retourner l’image</translation>
    </message>
    <message>
        <source>翻转需要先将背景和标注合成到图片上，合成后背景和标注将无法编辑。是否继续？</source>
        <translation>Le retournement fusionne d’abord l’arrière-plan et les annotations dans l’image ; ils ne seront plus modifiables. Continuer ?</translation>
    </message>
    <message>
        <source>合并</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>留在拼接</source>
        <translation>Rester dans l’assemblage</translation>
    </message>
    <message>
        <source>先合并成一张图片</source>
        <translation>Fusionner d’abord en une image</translation>
    </message>
    <message>
        <source>裁剪和旋转要先把拼接的图片合并成一张图片，图片之间的空隙会变成透明。合并后就不能再单独调整每张图的位置和大小了。</source>
        <translation>Avant de recadrer ou de faire pivoter, les images assemblées sont fusionnées en une seule ; les espaces deviennent transparents. Ensuite, les images ne peuvent plus être déplacées ou redimensionnées séparément.</translation>
    </message>
    <message>
        <source>选择截图</source>
        <translation>Choisir une capture</translation>
    </message>
    <message>
        <source>导入图片</source>
        <translation>Importer une image</translation>
    </message>
    <message>
        <source>自动吸附</source>
        <translation>Magnétisme</translation>
    </message>
    <message>
        <source>拼合</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>拖入图片或点上面的按钮添加；拖动图片移动位置，拖四角缩放，点右上角 × 删除。</source>
        <translation>Déposez des images ici ou utilisez les boutons ci-dessus. Faites glisser une image pour la déplacer, ses coins pour la redimensionner, × pour la retirer.</translation>
    </message>
    <message>
        <source>图片可以随时回到这里继续调整位置和大小，标注不会跟着动。裁剪和旋转前要先点「拼合」合成一张图片，空隙会变成透明。</source>
        <translation>Revenez ici à tout moment pour déplacer et redimensionner les images ; les annotations restent en place. Avant de recadrer ou de pivoter, cliquez sur « Fusionner » ; les espaces deviennent transparents.</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</translation>
    </message>
    <message numerus="yes">
        <source>已插入 %n 张</source>
        <translation>
            <numerusform>%n image insérée</numerusform>
            <numerusform>%n images insérées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dravik::ui::FeedbackDialog</name>
    <message>
        <source>发送反馈</source>
        <translation>Envoyer un avis</translation>
    </message>
    <message>
        <source>告诉我们哪里不对，或者你想要什么。留下邮箱的话，我们会直接回复你。</source>
        <translation>Dites-nous ce qui ne va pas ou ce que vous aimeriez. Laissez votre e-mail et nous vous répondrons.</translation>
    </message>
    <message>
        <source>出了问题</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>功能建议</source>
        <translation>Suggestion</translation>
    </message>
    <message>
        <source>其它咨询</source>
        <translation>Autre question</translation>
    </message>
    <message>
        <source>发生了什么？你期望的是什么？复现步骤越具体越好。</source>
        <translation>Que s’est-il passé, et qu’attendiez-vous ? Plus les étapes sont précises, mieux c’est.</translation>
    </message>
    <message>
        <source>联系邮箱（可选，用于回复你）</source>
        <translation>Votre e-mail (facultatif, pour notre réponse)</translation>
    </message>
    <message>
        <source>添加截图…</source>
        <translation>Ajouter une capture…</translation>
    </message>
    <message>
        <source>粘贴剪贴板里的图</source>
        <translation>Coller l’image du presse-papiers</translation>
    </message>
    <message>
        <source>附带环境信息</source>
        <translation>Joindre les informations système</translation>
    </message>
    <message>
        <source>附带最近的运行日志（最多 500 KB）</source>
        <translation>Joindre le journal récent (500 Ko max.)</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>选择截图</source>
        <translation>Choisir une capture</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.webp *.bmp *.gif)</source>
        <translation>Images (*.png *.jpg *.jpeg *.webp *.bmp *.gif)</translation>
    </message>
    <message>
        <source>这张图读不出来：%1</source>
        <translation>Impossible de lire cette image : %1</translation>
    </message>
    <message>
        <source>剪贴板里没有图片。</source>
        <translation>Le presse-papiers ne contient pas d’image.</translation>
    </message>
    <message>
        <source>发送中…</source>
        <translation>Envoi…</translation>
    </message>
    <message>
        <source>请多写几个字，让我们知道发生了什么。</source>
        <translation>Écrivez-en un peu plus pour que nous comprenions ce qui s’est passé.</translation>
    </message>
    <message>
        <source>邮箱格式不对（可以留空）。</source>
        <translation>L’adresse e-mail n’est pas valide (vous pouvez la laisser vide).</translation>
    </message>
    <message>
        <source>反馈服务暂时不可用。</source>
        <translation>Le service d’avis est momentanément indisponible.</translation>
    </message>
    <message>
        <source>已收到，谢谢！反馈编号 %1。</source>
        <translation>Bien reçu, merci ! Avis n° %1.</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>最近发得有点频繁，请稍后再试（内容还在）。</source>
        <translation>Vous avez beaucoup envoyé récemment. Réessayez plus tard (votre texte est conservé).</translation>
    </message>
    <message>
        <source>网络出错了，内容还在，可以再试一次。</source>
        <translation>Erreur réseau. Votre texte est conservé ; vous pouvez réessayer.</translation>
    </message>
    <message>
        <source>发送失败（%1），内容还在，可以再试一次。</source>
        <translation>Échec de l’envoi (%1). Votre texte est conservé ; vous pouvez réessayer.</translation>
    </message>
    <message numerus="yes">
        <source>
有 %n 个附件没传上去，文字内容已完整收到。</source>
        <translation>
            <numerusform>
%n pièce jointe n’a pas été envoyée ; votre message est bien arrivé en entier.</numerusform>
            <numerusform>
%n pièces jointes n’ont pas été envoyées ; votre message est bien arrivé en entier.</numerusform>
        </translation>
    </message>
    <message>
        <source>发送失败（%1），内容还在，可以再试一次，或发邮件到%2。</source>
        <translation>Échec de l’envoi (%1). Votre texte est conservé ; réessayez ou écrivez à %2.</translation>
    </message>
    <message numerus="yes">
        <source>最多添加 %n 张截图。</source>
        <translation>
            <numerusform>Vous pouvez ajouter jusqu’à %n capture.</numerusform>
            <numerusform>Vous pouvez ajouter jusqu’à %n captures.</numerusform>
        </translation>
    </message>
    <message>
        <source>没有配置在线服务，反馈发不出去（内容还在）。请把 DRAVIK_API_BASE 设为服务地址后重新启动。</source>
        <translation>Aucun service en ligne n&apos;est configuré : le commentaire ne peut pas être envoyé (votre texte est conservé). Définissez DRAVIK_API_BASE sur l&apos;adresse du service et redémarrez.</translation>
    </message>
</context>
<context>
    <name>dravik::ui::FrameSource</name>
    <message>
        <source>读不到视频画面</source>
        <translation>Impossible de lire l’image vidéo</translation>
    </message>
</context>
<context>
    <name>dravik::ui::HistoryWindow</name>
    <message>
        <source>无法读取图像</source>
        <translation>Impossible de lire l&apos;image</translation>
    </message>
    <message>
        <source>无法读取这张截图的图像文件，它可能已损坏。</source>
        <translation>Impossible de lire le fichier image de cette capture. Il est peut-être endommagé.</translation>
    </message>
    <message>
        <source>无法读取这张截图的图像文件，它可能已损坏：%1
请从备份恢复这个文件，或删除这条记录。</source>
        <translation>Impossible de lire le fichier image de cette capture. Il est peut-être endommagé : %1
Restaurez le fichier depuis une sauvegarde ou supprimez cet élément.</translation>
    </message>
    <message>
        <source>截图历史</source>
        <translation>Historique des captures</translation>
    </message>
    <message>
        <source>占用 %1</source>
        <translation>%1 utilisés</translation>
    </message>
    <message>
        <source>不到 1 MB</source>
        <translation>Moins de 1 Mo</translation>
    </message>
    <message>
        <source>文字索引 %1 / %2</source>
        <translation>Index du texte %1 / %2</translation>
    </message>
    <message>
        <source>操作指南和录制工程会一并删除，无法恢复；你自己保存的视频 / GIF 文件不会被删除。</source>
        <translation>Les guides et projets d’enregistrement sont aussi supprimés définitivement ; les vidéos et GIF que vous avez enregistrés vous-même sont conservés.</translation>
    </message>
    <message>
        <source>只删除历史记录和缩略图，视频 / GIF 文件本身不会被删除。</source>
        <translation>Seuls l’entrée et sa miniature sont supprimées ; le fichier vidéo ou GIF est conservé.</translation>
    </message>
    <message>
        <source>原图和缩略图会一并删除，无法恢复。</source>
        <translation>L’image d’origine et sa miniature sont aussi supprimées définitivement.</translation>
    </message>
    <message>
        <source>确定删除这条截图历史吗？</source>
        <translation>Supprimer cette entrée de l’historique ?</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>删除截图历史</source>
        <translation>Supprimer de l’historique</translation>
    </message>
    <message>
        <source>无法删除：历史记录没有写入磁盘，记录保持不变。</source>
        <translation>Suppression impossible : l’historique n’a pas pu être écrit, rien n’a changé.</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>无法写入：%1</source>
        <translation>Écriture impossible : %1</translation>
    </message>
    <message>
        <source>显示侧栏</source>
        <translation>Afficher le panneau</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>缩略图大小</source>
        <translation>Taille des miniatures</translation>
    </message>
    <message>
        <source>排列方式</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>最新在前</source>
        <translation>Plus récentes d’abord</translation>
    </message>
    <message>
        <source>搜索：文字、#标签、app:应用</source>
        <translation>Rechercher : texte, #étiquette, app:nom</translation>
    </message>
    <message>
        <source>最早在前</source>
        <translation>Plus anciennes d’abord</translation>
    </message>
    <message>
        <source>历史</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>收起侧栏</source>
        <translation>Masquer le panneau</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>等高行</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>列表</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>返回网格（Esc）</source>
        <translation>Retour à la grille (Esc)</translation>
    </message>
    <message>
        <source>下载（另存为…）</source>
        <translation>Télécharger (Enregistrer sous…)</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>上一张（←）</source>
        <translation>Précédente (←)</translation>
    </message>
    <message>
        <source>下一张（→）</source>
        <translation>Suivante (→)</translation>
    </message>
    <message>
        <source>信息面板</source>
        <translation>Panneau d’informations</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>拖拽</source>
        <translation>Glisser</translation>
    </message>
    <message>
        <source>按住拖到其它应用或文件管理器里</source>
        <translation>Faites glisser vers une autre application ou le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Épingler</translation>
    </message>
    <message>
        <source>分享…</source>
        <translation>Partager…</translation>
    </message>
    <message>
        <source>复制图片</source>
        <translation>Copier l’image</translation>
    </message>
    <message>
        <source>上传到云并复制链接</source>
        <translation>Envoyer et copier le lien</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>添加备注（可用于搜索）</source>
        <translation>Ajouter une note (recherchable)</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>＋ 添加标签</source>
        <translation>＋ Étiquette</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>分享记录</source>
        <translation>Partages</translation>
    </message>
    <message>
        <source>图中文字</source>
        <translation>Texte de l’image</translation>
    </message>
    <message>
        <source>复制文字</source>
        <translation>Copier le texte</translation>
    </message>
    <message>
        <source>没有识别到文字</source>
        <translation>Aucun texte trouvé</translation>
    </message>
    <message>
        <source>还没有历史记录。截图、录屏或录制指南之后，它们会出现在这里。
也可以把图片拖进来导入。</source>
        <translation>Aucun historique. Vos captures, enregistrements et guides apparaîtront ici.
Vous pouvez aussi y déposer des images pour les importer.</translation>
    </message>
    <message>
        <source>没有符合条件的记录。</source>
        <translation>Aucun résultat.</translation>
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
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>昨天</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>%1 · %2 张</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>加标签</source>
        <translation>Étiqueter</translation>
    </message>
    <message>
        <source>分享</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>取消选择</source>
        <translation>Désélectionner</translation>
    </message>
    <message>
        <source>添加标签</source>
        <translation>Ajouter une étiquette</translation>
    </message>
    <message>
        <source>取消收藏</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>已上传</source>
        <translation>Envoyée</translation>
    </message>
    <message>
        <source>未上传</source>
        <translation>Non envoyée</translation>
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
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>指南</source>
        <translation>Guides</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>近 7 天</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>近 30 天</source>
        <translation>30 derniers jours</translation>
    </message>
    <message>
        <source>重命名标签…</source>
        <translation>Renommer l’étiquette…</translation>
    </message>
    <message>
        <source>删除标签</source>
        <translation>Supprimer l’étiquette</translation>
    </message>
    <message>
        <source>重命名标签</source>
        <translation>Renommer l’étiquette</translation>
    </message>
    <message>
        <source>把标签「%1」改名为（改成已有的标签名 = 合并）：</source>
        <translation>Nouveau nom de l’étiquette « %1 » (un nom existant les fusionne) :</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>从所有截图上移除标签「%1」吗？

截图本身不会被删除。</source>
        <translation>Retirer l’étiquette « %1 » de toutes les captures ?

Les captures elles-mêmes sont conservées.</translation>
    </message>
    <message>
        <source>分享记录 · %1</source>
        <translation>Partages · %1</translation>
    </message>
    <message>
        <source>已复制 ✓</source>
        <translation>Copié ✓</translation>
    </message>
    <message>
        <source>点击复制链接</source>
        <translation>Cliquer pour copier le lien</translation>
    </message>
    <message>
        <source>永久</source>
        <translation>Illimitée</translation>
    </message>
    <message>
        <source>%1 过期</source>
        <translation>Expiré le %1</translation>
    </message>
    <message>
        <source>%1 到期</source>
        <translation>Expire le %1</translation>
    </message>
    <message>
        <source>有密码</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>被举报</source>
        <translation>Signalé</translation>
    </message>
    <message>
        <source>重命名云端文件…</source>
        <translation>Renommer le fichier cloud…</translation>
    </message>
    <message>
        <source>重命名云端文件</source>
        <translation>Renommer le fichier cloud</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>复制链接</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>链接设置…</source>
        <translation>Réglages du lien…</translation>
    </message>
    <message>
        <source>作废链接…</source>
        <translation>Désactiver le lien…</translation>
    </message>
    <message>
        <source>作废链接</source>
        <translation>Désactiver le lien</translation>
    </message>
    <message>
        <source>作废这条链接？访客将无法再打开，云端文件仍保留。</source>
        <translation>Désactiver ce lien ? Les visiteurs ne pourront plus l’ouvrir ; le fichier reste dans votre espace cloud.</translation>
    </message>
    <message>
        <source>作废</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>从云端删除…</source>
        <translation>Supprimer du cloud…</translation>
    </message>
    <message>
        <source>从云端删除</source>
        <translation>Supprimer du cloud</translation>
    </message>
    <message>
        <source>从云端删除这个文件？链接会立即失效，本机历史记录仍保留。</source>
        <translation>Supprimer ce fichier du cloud ? Son lien cesse aussitôt de fonctionner ; l’entrée reste dans l’historique de cet ordinateur.</translation>
    </message>
    <message>
        <source>移除记录</source>
        <translation>Retirer l’entrée</translation>
    </message>
    <message>
        <source>收起更早的记录</source>
        <translation>Masquer les plus anciens</translation>
    </message>
    <message>
        <source>步骤</source>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>时长</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>窗口</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>上传到云并复制链接（内容没变就直接复制已有链接）</source>
        <translation>Envoyer et copier le lien (copie le lien existant si rien n’a changé)</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>Échec de la reconnaissance</translation>
    </message>
    <message>
        <source>正在识别…</source>
        <translation>Reconnaissance…</translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>在视频编辑页中打开</source>
        <translation>Ouvrir dans l’éditeur vidéo</translation>
    </message>
    <message>
        <source>在指南编辑页中打开</source>
        <translation>Ouvrir dans l’éditeur de guides</translation>
    </message>
    <message>
        <source>图像缺失</source>
        <translation>Image manquante</translation>
    </message>
    <message>
        <source>已封禁</source>
        <translation>Bloqué</translation>
    </message>
    <message>
        <source>复核中</source>
        <translation>En cours d’examen</translation>
    </message>
    <message>
        <source>已从云端删除</source>
        <translation>Supprimé du cloud</translation>
    </message>
    <message>
        <source>已作废</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>已过期</source>
        <translation>Expiré</translation>
    </message>
    <message>
        <source>有效</source>
        <translation>Actif</translation>
    </message>
    <message numerus="yes">
        <source>确定删除选中的 %n 条截图历史吗？</source>
        <translation>
            <numerusform>Supprimer l’entrée sélectionnée ?</numerusform>
            <numerusform>Supprimer les %n entrées sélectionnées ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>给选中的 %n 张截图添加标签：</source>
        <translation>
            <numerusform>Étiquette pour la capture sélectionnée :</numerusform>
            <numerusform>Étiquette pour les %n captures sélectionnées :</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已选 %n 项</source>
        <translation>
            <numerusform>%n sélectionnée</numerusform>
            <numerusform>%n sélectionnées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>显示更早的 %n 条</source>
        <translation>
            <numerusform>Afficher %n plus ancien</numerusform>
            <numerusform>Afficher %n plus anciens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 步</source>
        <translation>
            <numerusform>%n étape</numerusform>
            <numerusform>%n étapes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个字符</source>
        <translation>
            <numerusform>%n caractère</numerusform>
            <numerusform>%n caractères</numerusform>
        </translation>
    </message>
    <message>
        <source>在文件夹中显示</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>这台电脑上没有能打开文件夹的程序。请安装一个文件管理器（例如 Thunar、PCManFM 或 Nautilus）。文件位于：%1</source>
        <translation>Aucun programme de cet ordinateur ne peut ouvrir les dossiers. Installez un gestionnaire de fichiers (par exemple Thunar, PCManFM ou Nautilus). Le fichier se trouve ici : %1</translation>
    </message>
    <message>
        <source>找不到这个文件：%1</source>
        <translation>Ce fichier est introuvable : %1</translation>
    </message>
    <message>
        <source>无法复制文字</source>
        <translation>Texte non copié</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>Impossible d’écrire dans le presse-papiers. Réessayez</translation>
    </message>
</context>
<context>
    <name>dravik::ui::LongCaptureToolbar</name>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Épingler</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>dravik::ui::MediaPreview</name>
    <message>
        <source>播放</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>视频文件缺失</source>
        <translation>Fichier vidéo manquant</translation>
    </message>
    <message>
        <source>无法读取这个视频</source>
        <translation>Impossible de lire cette vidéo</translation>
    </message>
    <message>
        <source>GIF 文件缺失</source>
        <translation>Fichier GIF manquant</translation>
    </message>
    <message>
        <source>无法读取这个 GIF</source>
        <translation>Impossible de lire ce GIF</translation>
    </message>
    <message>
        <source>操作指南缺失或已损坏</source>
        <translation>Guide manquant ou endommagé</translation>
    </message>
    <message>
        <source>（未命名）</source>
        <translation>(Sans titre)</translation>
    </message>
    <message>
        <source>这份操作指南里还没有可见的步骤</source>
        <translation>Ce guide n’a pas encore d’étape visible</translation>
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
        <translation>Plus de couleurs / mes couleurs</translation>
    </message>
</context>
<context>
    <name>dravik::ui::OcrPanel</name>
    <message>
        <source>文字识别</source>
        <translation>Reconnaissance de texte</translation>
    </message>
    <message>
        <source>关闭文字识别（Esc）</source>
        <translation>Fermer la reconnaissance de texte (Esc)</translation>
    </message>
    <message>
        <source>复制全部</source>
        <translation>Tout copier</translation>
    </message>
    <message numerus="yes">
        <source>%n 行</source>
        <translation>
            <numerusform>%n ligne</numerusform>
            <numerusform>%n lignes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>复制所选（%n 行）</source>
        <translation>
            <numerusform>Copier la sélection (%n ligne)</numerusform>
            <numerusform>Copier la sélection (%n lignes)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dravik::ui::PinWindow</name>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>打开标注工具…</source>
        <translation>Annoter…</translation>
    </message>
    <message>
        <source>复制图片</source>
        <translation>Copier l’image</translation>
    </message>
    <message>
        <source>上传到云</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>复制所选文字</source>
        <translation>Copier le texte sélectionné</translation>
    </message>
    <message>
        <source>退出文字选择</source>
        <translation>Quitter la sélection de texte</translation>
    </message>
    <message>
        <source>提取文字</source>
        <translation>Reconnaître le texte</translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>解除锁定</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>锁定</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>阴影</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>点击穿透</source>
        <translation>Clics traversants</translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation>Reconnaissance du texte…</translation>
    </message>
    <message>
        <source>文字识别失败</source>
        <translation>Échec de la reconnaissance de texte</translation>
    </message>
    <message>
        <source>没有识别到文字</source>
        <translation>Aucun texte trouvé</translation>
    </message>
    <message>
        <source>拖动选取文字 · %1 复制 · Esc 退出</source>
        <translation>Glisser pour sélectionner · %1 copie · Esc quitte</translation>
    </message>
    <message>
        <source>已复制所选文字</source>
        <translation>Texte sélectionné copié</translation>
    </message>
    <message>
        <source>已复制全部文字</source>
        <translation>Tout le texte copié</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>Impossible d’écrire dans le presse-papiers. Réessayez</translation>
    </message>
</context>
<context>
    <name>dravik::ui::RecordPanel</name>
    <message>
        <source>摄像头</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Micro</translation>
    </message>
    <message>
        <source>系统音频</source>
        <translation>Son système</translation>
    </message>
    <message>
        <source>点击效果</source>
        <translation>Effet de clic</translation>
    </message>
    <message>
        <source>按键效果</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>快速录制</source>
        <translation>Enregistrement rapide</translation>
    </message>
    <message>
        <source>录制 GIF</source>
        <translation>Enregistrer un GIF</translation>
    </message>
    <message>
        <source>录制并编辑</source>
        <translation>Enregistrer et modifier</translation>
    </message>
    <message>
        <source>声音服务（PulseAudio）没有运行，录不到声音。启动它后重新打开录屏面板。</source>
        <translation>Le serveur de son (PulseAudio) n’est pas lancé : aucun son ne peut être enregistré. Lancez-le, puis rouvrez le panneau d’enregistrement.</translation>
    </message>
    <message>
        <source>没有找到麦克风：请接入麦克风，并在声音设置里把它选为输入设备。</source>
        <translation>Aucun micro trouvé : branchez-en un et choisissez-le comme périphérique d’entrée dans les paramètres du son.</translation>
    </message>
    <message>
        <source>没有可用的播放设备，录不到系统声音：请在声音设置里选择一个输出设备。</source>
        <translation>Aucun périphérique de lecture disponible : le son système ne peut pas être enregistré. Choisissez un périphérique de sortie dans les paramètres du son.</translation>
    </message>
</context>
<context>
    <name>dravik::ui::RecordToolbar</name>
    <message>
        <source>丢弃当前录制内容，重新开始？</source>
        <translation>Abandonner cet enregistrement et recommencer ?</translation>
    </message>
    <message>
        <source>重新开始</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>结束录制并保存？</source>
        <translation>Arrêter l’enregistrement et l’enregistrer ?</translation>
    </message>
    <message>
        <source>终止</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>删除本次录制？无法恢复。</source>
        <translation>Supprimer cet enregistrement ? C’est définitif.</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Démarrer l’enregistrement</translation>
    </message>
    <message>
        <source>快速</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Vidéo</translation>
    </message>
</context>
<context>
    <name>dravik::ui::SettingsWindow</name>
    <message>
        <source>Dravik 设置</source>
        <translation>Paramètres de Dravik</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Épingler</translation>
    </message>
    <message>
        <source>录屏</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>指南</source>
        <translation>Guides</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>账号与授权</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>未登录</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>登录账号后即可使用云空间。</source>
        <translation>Connectez-vous pour utiliser votre espace cloud.</translation>
    </message>
    <message>
        <source>登录账号</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>使用云空间需要登录</source>
        <translation>Connexion requise pour l’espace cloud</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>在浏览器中登录</source>
        <translation>Se connecter dans le navigateur</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>账号网页</source>
        <translation>Page du compte</translation>
    </message>
    <message>
        <source>在网页上修改昵称和头像，管理云空间里的上传。</source>
        <translation>Modifiez votre pseudo et votre avatar et gérez vos envois sur le Web.</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>云空间</source>
        <translation>Espace cloud</translation>
    </message>
    <message>
        <source>1 天</source>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>7 天</source>
        <translation>7 jours</translation>
    </message>
    <message>
        <source>30 天</source>
        <translation>30 jours</translation>
    </message>
    <message>
        <source>永久</source>
        <translation>Illimitée</translation>
    </message>
    <message>
        <source>分享链接有效期</source>
        <translation>Durée des liens de partage</translation>
    </message>
    <message>
        <source>新分享链接多久后失效。</source>
        <translation>Durée de validité des nouveaux liens.</translation>
    </message>
    <message>
        <source>在浏览器里完成登录。确认码：%1</source>
        <translation>Terminez la connexion dans votre navigateur. Code : %1</translation>
    </message>
    <message>
        <source>刷新中…</source>
        <translation>Actualisation…</translation>
    </message>
    <message>
        <source>已刷新</source>
        <translation>Actualisé</translation>
    </message>
    <message>
        <source>删除账号</source>
        <translation>Supprimer le compte</translation>
    </message>
    <message>
        <source>官网</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>帮助与常见问题</source>
        <translation>Aide et FAQ</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>服务条款</source>
        <translation>Conditions d’utilisation</translation>
    </message>
    <message>
        <source>反馈邮箱</source>
        <translation>E-mail d’assistance</translation>
    </message>
    <message>
        <source>已复制 %1</source>
        <translation>%1 copié</translation>
    </message>
    <message>
        <source>发送反馈…</source>
        <translation>Envoyer un avis…</translation>
    </message>
    <message>
        <source>意见与问题</source>
        <translation>Questions et suggestions</translation>
    </message>
    <message>
        <source>写下问题或建议，可附截图；留邮箱我们会回复</source>
        <translation>Décrivez un problème ou une idée, captures à l’appui ; laissez votre e-mail pour une réponse</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>当前版本 v%1</source>
        <translation>Version actuelle v%1</translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation>Rechercher automatiquement les mises à jour</translation>
    </message>
    <message>
        <source>框选区域并标注。</source>
        <translation>Sélectionnez une zone et annotez-la.</translation>
    </message>
    <message>
        <source>长截图</source>
        <translation>Capture défilante</translation>
    </message>
    <message>
        <source>框选后自动滚动拼接。</source>
        <translation>Sélectionnez, puis faites défiler pour assembler.</translation>
    </message>
    <message>
        <source>开始 / 停止录屏。</source>
        <translation>Démarre / arrête l’enregistrement d’écran.</translation>
    </message>
    <message>
        <source>录制指南</source>
        <translation>Enregistrer un guide</translation>
    </message>
    <message>
        <source>开始 / 结束录制指南。</source>
        <translation>Démarre / termine un guide pas à pas.</translation>
    </message>
    <message>
        <source>贴图剪贴板</source>
        <translation>Épingler le presse-papiers</translation>
    </message>
    <message>
        <source>贴剪贴板里的图片。</source>
        <translation>Épingle l’image du presse-papiers.</translation>
    </message>
    <message>
        <source>截图历史</source>
        <translation>Historique des captures</translation>
    </message>
    <message>
        <source>打开截图历史。</source>
        <translation>Ouvre l’historique des captures.</translation>
    </message>
    <message>
        <source>图片编辑</source>
        <translation>Éditeur d’images</translation>
    </message>
    <message>
        <source>打开图片编辑。</source>
        <translation>Ouvre l’éditeur d’images.</translation>
    </message>
    <message>
        <source>文字识别</source>
        <translation>Reconnaissance de texte</translation>
    </message>
    <message>
        <source>框选后自动识别文字。</source>
        <translation>Sélectionnez une zone pour en reconnaître le texte.</translation>
    </message>
    <message>
        <source>停止录屏（可选）</source>
        <translation>Arrêter l’enregistrement (facultatif)</translation>
    </message>
    <message>
        <source>可选，通常再按「录屏」键即可停止。</source>
        <translation>Facultatif ; la touche d’enregistrement l’arrête aussi.</translation>
    </message>
    <message>
        <source>框选全屏</source>
        <translation>Sélectionner tout l’écran</translation>
    </message>
    <message>
        <source>复制选区</source>
        <translation>Copier la sélection</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>Enregistrer la capture</translation>
    </message>
    <message>
        <source>上一个历史</source>
        <translation>Précédente dans l’historique</translation>
    </message>
    <message>
        <source>下一个历史</source>
        <translation>Suivante dans l’historique</translation>
    </message>
    <message>
        <source>恢复默认快捷键</source>
        <translation>Rétablir les raccourcis par défaut</translation>
    </message>
    <message>
        <source>全局快捷键</source>
        <translation>Raccourcis globaux</translation>
    </message>
    <message>
        <source>截图界面快捷键</source>
        <translation>Raccourcis de l’écran de capture</translation>
    </message>
    <message>
        <source>全局快捷键会拦截其它应用里的同一组合。</source>
        <translation>Les raccourcis globaux prennent le pas sur la même combinaison dans les autres applications.</translation>
    </message>
    <message>
        <source>与「%1」冲突</source>
        <translation>En conflit avec « %1 »</translation>
    </message>
    <message>
        <source>登录时自动启动</source>
        <translation>Lancer à l’ouverture de session</translation>
    </message>
    <message>
        <source>登录后在系统托盘运行。</source>
        <translation>S’exécute dans la zone de notification après l’ouverture de session.</translation>
    </message>
    <message>
        <source>设置失败：%1</source>
        <translation>Modification impossible : %1</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>向上滚 = 变大</source>
        <translation>Défiler vers le haut = agrandir</translation>
    </message>
    <message>
        <source>向下滚 = 变大</source>
        <translation>Défiler vers le bas = agrandir</translation>
    </message>
    <message>
        <source>滚轮缩放方向</source>
        <translation>Sens du zoom à la molette</translation>
    </message>
    <message>
        <source>缩放、调粗细 / 字号都按这个方向</source>
        <translation>S’applique au zoom, à l’épaisseur et à la taille du texte</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>Autorisations</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>外观与语言</source>
        <translation>Apparence et langue</translation>
    </message>
    <message>
        <source>一键开启全部</source>
        <translation>Tout autoriser</translation>
    </message>
    <message>
        <source>系统权限</source>
        <translation>Autorisations système</translation>
    </message>
    <message>
        <source>屏幕录制</source>
        <translation>Enregistrement de l’écran</translation>
    </message>
    <message>
        <source>截图和录屏必需，授权后需重启。</source>
        <translation>Nécessaire aux captures et enregistrements ; redémarrez après l’avoir accordée.</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>识别窗口内的按钮（可选）。</source>
        <translation>Détecte les boutons dans les fenêtres (facultatif).</translation>
    </message>
    <message>
        <source>输入监控</source>
        <translation>Surveillance des entrées</translation>
    </message>
    <message>
        <source>录屏时记录鼠标和按键（可选）。</source>
        <translation>Enregistre la souris et les touches pendant l’enregistrement (facultatif).</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Micro</translation>
    </message>
    <message>
        <source>录入麦克风声音（可选）。</source>
        <translation>Enregistre le micro (facultatif).</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>画中画摄像头（可选）。</source>
        <translation>Caméra en incrustation (facultatif).</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>Autorisé</translation>
    </message>
    <message>
        <source>未授权</source>
        <translation>Non autorisé</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>去系统设置</source>
        <translation>Ouvrir les paramètres système</translation>
    </message>
    <message>
        <source>已全部授权</source>
        <translation>Tout est autorisé</translation>
    </message>
    <message>
        <source>自动识别窗口</source>
        <translation>Détecter les fenêtres</translation>
    </message>
    <message>
        <source>悬停即框住窗口，点一下采纳。</source>
        <translation>Survolez pour encadrer une fenêtre, cliquez pour la retenir.</translation>
    </message>
    <message>
        <source>去授权</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>识别窗口里的按钮 / 输入框</source>
        <translation>Détecter les boutons / champs des fenêtres</translation>
    </message>
    <message>
        <source>需要「辅助功能」权限。</source>
        <translation>Nécessite l’accessibilité.</translation>
    </message>
    <message>
        <source>显示像素放大镜</source>
        <translation>Afficher la loupe</translation>
    </message>
    <message>
        <source>显示取色面板</source>
        <translation>Afficher le panneau de couleur</translation>
    </message>
    <message>
        <source>Shift 切换格式，C 复制。</source>
        <translation>Shift change le format, C copie.</translation>
    </message>
    <message>
        <source>取色格式</source>
        <translation>Format de couleur</translation>
    </message>
    <message>
        <source>截图中包含鼠标指针</source>
        <translation>Inclure le pointeur</translation>
    </message>
    <message>
        <source>显示操作提示</source>
        <translation>Afficher les astuces</translation>
    </message>
    <message>
        <source>工具条显示文字</source>
        <translation>Texte dans la barre d’outils</translation>
    </message>
    <message>
        <source>记录截图历史</source>
        <translation>Garder l’historique des captures</translation>
    </message>
    <message>
        <source>截图时按 , 和 . 翻看。</source>
        <translation>Pendant une capture, , et . parcourent l’historique.</translation>
    </message>
    <message>
        <source>记录截图所在网页的网址</source>
        <translation>Noter l’adresse de la page web</translation>
    </message>
    <message>
        <source>给截图历史建立文字索引</source>
        <translation>Indexer le texte de l’historique</translation>
    </message>
    <message>
        <source>识别历史截图里的文字，支持搜索。</source>
        <translation>Reconnaît le texte des anciennes captures pour la recherche.</translation>
    </message>
    <message>
        <source>90 天</source>
        <translation>90 jours</translation>
    </message>
    <message>
        <source>1 年</source>
        <translation>1 an</translation>
    </message>
    <message>
        <source>历史保留时间</source>
        <translation>Conserver l’historique</translation>
    </message>
    <message>
        <source>收藏和带标签的不清理。</source>
        <translation>Les favoris et captures étiquetées sont conservés.</translation>
    </message>
    <message>
        <source>不限制</source>
        <translation>Illimité</translation>
    </message>
    <message>
        <source>历史容量上限</source>
        <translation>Taille maximale de l’historique</translation>
    </message>
    <message>
        <source>智能识别</source>
        <translation>Détection intelligente</translation>
    </message>
    <message>
        <source>放大镜与取色</source>
        <translation>Loupe et couleurs</translation>
    </message>
    <message>
        <source>截图与历史</source>
        <translation>Capture et historique</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Barre d’outils</translation>
    </message>
    <message>
        <source>贴图初始透明度</source>
        <translation>Opacité initiale des épingles</translation>
    </message>
    <message>
        <source>Ctrl + 滚轮可随时调整。</source>
        <translation>Ctrl + molette la modifie à tout moment.</translation>
    </message>
    <message>
        <source>新贴图默认点击穿透</source>
        <translation>Les nouvelles épingles laissent passer les clics</translation>
    </message>
    <message>
        <source>可在系统托盘图标里取消穿透。</source>
        <translation>Désactivable depuis l’icône de la zone de notification.</translation>
    </message>
    <message>
        <source>录制系统声音</source>
        <translation>Enregistrer le son système</translation>
    </message>
    <message>
        <source>录屏面板里的默认值。</source>
        <translation>Valeur par défaut du panneau d’enregistrement.</translation>
    </message>
    <message>
        <source>点击效果</source>
        <translation>Effet de clic</translation>
    </message>
    <message>
        <source>点击处显示涟漪。</source>
        <translation>Affiche une onde là où vous cliquez.</translation>
    </message>
    <message>
        <source>按键提示</source>
        <translation>Affichage des touches</translation>
    </message>
    <message>
        <source>显示按下的键。</source>
        <translation>Affiche les touches pressées.</translation>
    </message>
    <message>
        <source>默认开关</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>麦克风和摄像头在录屏面板里按需开启，首次使用时才会请求权限。</source>
        <translation>Le micro et la caméra s’activent dans le panneau d’enregistrement ; l’autorisation est demandée à la première utilisation.</translation>
    </message>
    <message>
        <source>录完自动打开编辑页</source>
        <translation>Ouvrir l’éditeur à la fin</translation>
    </message>
    <message>
        <source>在点击处标出红圈</source>
        <translation>Marquer les clics d’un cercle rouge</translation>
    </message>
    <message>
        <source>每一步自动加一个标记，可在编辑页修改。</source>
        <translation>Chaque étape reçoit un repère modifiable dans l’éditeur.</translation>
    </message>
    <message>
        <source>按键触发</source>
        <translation>Touche d’étape</translation>
    </message>
    <message>
        <source>按下这个键时也记一步；清空则只记点击。</source>
        <translation>Cette touche enregistre aussi une étape ; laissez vide pour n’enregistrer que les clics.</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>星期</source>
        <translation>Jour de la semaine</translation>
    </message>
    <message>
        <source>时</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Seconde</translation>
    </message>
    <message>
        <source>上午 / 下午</source>
        <translation>AM / PM</translation>
    </message>
    <message>
        <source>窗口标题</source>
        <translation>Titre de la fenêtre</translation>
    </message>
    <message>
        <source>其它</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>应用名</source>
        <translation>Nom de l’application</translation>
    </message>
    <message>
        <source>随机字符</source>
        <translation>Caractères aléatoires</translation>
    </message>
    <message>
        <source>自增序号</source>
        <translation>Compteur</translation>
    </message>
    <message>
        <source>未指定：每次保存时询问位置</source>
        <translation>Non défini : demander à chaque fois</translation>
    </message>
    <message>
        <source>选择…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>保存位置</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>直接保存到上面的位置</source>
        <translation>Enregistrer directement dans ce dossier</translation>
    </message>
    <message>
        <source>需先指定文件夹；关闭后每次询问位置。</source>
        <translation>Nécessite un dossier ; désactivé, l’emplacement est demandé à chaque fois.</translation>
    </message>
    <message>
        <source>插入变量</source>
        <translation>Insérer une variable</translation>
    </message>
    <message>
        <source>文件名格式</source>
        <translation>Format du nom de fichier</translation>
    </message>
    <message>
        <source>点「插入变量」添加。</source>
        <translation>Ajoutez avec « Insérer une variable ».</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>文件名使用 UTC 时间</source>
        <translation>Utiliser l’heure UTC dans les noms</translation>
    </message>
    <message>
        <source>高分屏截图文件名加 @2x</source>
        <translation>Ajouter @2x aux captures haute densité</translation>
    </message>
    <message>
        <source>图片格式</source>
        <translation>Format d’image</translation>
    </message>
    <message>
        <source>高分屏截图缩放到 1x</source>
        <translation>Réduire les captures haute densité à 1x</translation>
    </message>
    <message>
        <source>给截图加 1px 边框</source>
        <translation>Ajouter une bordure de 1 px</translation>
    </message>
    <message>
        <source>仅图像</source>
        <translation>Image seule</translation>
    </message>
    <message>
        <source>图像 + 文件</source>
        <translation>Image + fichier</translation>
    </message>
    <message>
        <source>仅文件</source>
        <translation>Fichier seul</translation>
    </message>
    <message>
        <source>复制到剪贴板的形式</source>
        <translation>Copier dans le presse-papiers en tant que</translation>
    </message>
    <message>
        <source>带文件适合粘贴到聊天 / 文件管理器。</source>
        <translation>Avec fichier : pratique pour les messageries ou le gestionnaire de fichiers.</translation>
    </message>
    <message>
        <source>文件命名</source>
        <translation>Nom des fichiers</translation>
    </message>
    <message>
        <source>输出</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>选择保存目录</source>
        <translation>Choisir le dossier d’enregistrement</translation>
    </message>
    <message>
        <source>示例窗口</source>
        <translation>Fenêtre d’exemple</translation>
    </message>
    <message>
        <source>示例应用</source>
        <translation>Application d’exemple</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>Impossible d’écrire dans le presse-papiers. Réessayez</translation>
    </message>
    <message>
        <source>复制地址</source>
        <translation>Copier l’adresse</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请选中地址后手动复制。</source>
        <translation>Impossible d’écrire dans le presse-papiers. Sélectionnez l’adresse et copiez-la vous-même.</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>浏览器没有打开？请在浏览器中打开这个地址：</source>
        <translation>Aucun navigateur ne s’est ouvert ? Ouvrez cette adresse dans votre navigateur :</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ShareSettingsDialog</name>
    <message>
        <source>不变</source>
        <translation>Inchangée</translation>
    </message>
    <message>
        <source>保持当前有效期不变</source>
        <translation>Garder l’expiration actuelle</translation>
    </message>
    <message>
        <source>1 天</source>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>1 天后到期</source>
        <translation>Expire dans 1 jour</translation>
    </message>
    <message>
        <source>7 天</source>
        <translation>7 jours</translation>
    </message>
    <message>
        <source>7 天后到期</source>
        <translation>Expire dans 7 jours</translation>
    </message>
    <message>
        <source>30 天</source>
        <translation>30 jours</translation>
    </message>
    <message>
        <source>30 天后到期</source>
        <translation>Expire dans 30 jours</translation>
    </message>
    <message>
        <source>90 天</source>
        <translation>90 jours</translation>
    </message>
    <message>
        <source>90 天后到期</source>
        <translation>Expire dans 90 jours</translation>
    </message>
    <message>
        <source>永久</source>
        <translation>Illimitée</translation>
    </message>
    <message>
        <source>永不过期</source>
        <translation>N’expire jamais</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>指定到期日期</source>
        <translation>Choisir une date d’expiration</translation>
    </message>
    <message>
        <source>链接设置</source>
        <translation>Réglages du lien</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>有效期</source>
        <translation>Expiration</translation>
    </message>
    <message>
        <source>当前：%1</source>
        <translation>Actuellement : %1</translation>
    </message>
    <message>
        <source>访问密码</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>当前：已设置</source>
        <translation>Actuellement : défini</translation>
    </message>
    <message>
        <source>当前：未设置</source>
        <translation>Actuellement : aucun</translation>
    </message>
    <message>
        <source>输入新密码以修改</source>
        <translation>Nouveau mot de passe pour le changer</translation>
    </message>
    <message>
        <source>设置访问密码</source>
        <translation>Définir un mot de passe</translation>
    </message>
    <message>
        <source>显示 / 隐藏密码</source>
        <translation>Afficher / masquer le mot de passe</translation>
    </message>
    <message>
        <source>留空则保持原密码；输入新密码即可修改</source>
        <translation>Laissez vide pour garder le mot de passe ; saisissez-en un nouveau pour le changer</translation>
    </message>
    <message>
        <source>可选 · 4–64 个字符，访客需输入密码才能查看</source>
        <translation>Facultatif · 4 à 64 caractères ; les visiteurs devront le saisir</translation>
    </message>
    <message>
        <source>移除密码（任何人都能打开链接）</source>
        <translation>Retirer le mot de passe (toute personne ayant le lien peut l’ouvrir)</translation>
    </message>
    <message>
        <source>让链接立即失效</source>
        <translation>Désactiver le lien maintenant</translation>
    </message>
    <message>
        <source>访客将无法再打开，云端文件仍保留</source>
        <translation>Les visiteurs ne peuvent plus l’ouvrir ; le fichier reste dans votre espace cloud</translation>
    </message>
    <message>
        <source>立即失效</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>让这条分享链接立即失效？已发出去的链接将无法再打开。</source>
        <translation>Désactiver ce lien de partage maintenant ? Les liens déjà envoyés ne fonctionneront plus.</translation>
    </message>
    <message>
        <source>密码需要 4–64 个字符。</source>
        <translation>Le mot de passe doit comporter de 4 à 64 caractères.</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Non copié</translation>
    </message>
</context>
<context>
    <name>dravik::ui::StepEditorWindow</name>
    <message>
        <source>操作指南 - %1</source>
        <translation>Guide pas à pas - %1</translation>
    </message>
    <message>
        <source>还没有步骤。点左侧的「＋」添加。</source>
        <translation>Aucune étape. Cliquez sur « ＋ » à gauche pour en ajouter.</translation>
    </message>
    <message>
        <source>找不到这一步的截图文件。</source>
        <translation>Le fichier de capture de cette étape est introuvable.</translation>
    </message>
    <message>
        <source>新步骤</source>
        <translation>Nouvelle étape</translation>
    </message>
    <message>
        <source>无法保存图片，没有添加步骤：%1</source>
        <translation>Impossible d’enregistrer l’image ; aucune étape ajoutée : %1</translation>
    </message>
    <message>
        <source>已删除一个步骤（Ctrl+Z / 撤销可恢复）</source>
        <translation>Étape supprimée (Ctrl+Z ou Annuler la rétablit)</translation>
    </message>
    <message>
        <source>第一步不能是子步骤</source>
        <translation>La première étape ne peut pas être une sous-étape</translation>
    </message>
    <message>
        <source>已导入 %1 个步骤</source>
        <translation>%1 étapes importées</translation>
    </message>
    <message>
        <source>先在当前步骤上用「马赛克」框住要遮住的内容</source>
        <translation>Encadrez d’abord avec « Mosaïque » ce qu’il faut masquer dans l’étape actuelle</translation>
    </message>
    <message>
        <source>所有步骤都已经有这些打码了</source>
        <translation>Toutes les étapes ont déjà ces masques</translation>
    </message>
    <message>
        <source>已把 %1 处打码应用到 %2 个步骤</source>
        <translation>%1 masques appliqués à %2 étapes</translation>
    </message>
    <message>
        <source>剪贴板里没有图片</source>
        <translation>Le presse-papiers ne contient pas d’image</translation>
    </message>
    <message>
        <source>无法保存操作指南：%1</source>
        <translation>Impossible d’enregistrer le guide : %1</translation>
    </message>
    <message>
        <source>封面</source>
        <translation>Couverture</translation>
    </message>
    <message>
        <source>封面：导出时放在第一页，右侧可以配置</source>
        <translation>Couverture : première page des exports, réglable à droite</translation>
    </message>
    <message>
        <source>导出时加在第一页</source>
        <translation>Ajoutée en première page des exports</translation>
    </message>
    <message>
        <source>操作指南</source>
        <translation>Guide pas à pas</translation>
    </message>
    <message>
        <source>显示步骤列表</source>
        <translation>Afficher la liste des étapes</translation>
    </message>
    <message>
        <source>文档标题</source>
        <translation>Titre du document</translation>
    </message>
    <message>
        <source>撤销标注</source>
        <translation>Annuler l’annotation</translation>
    </message>
    <message>
        <source>重做标注</source>
        <translation>Rétablir l’annotation</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>预览…</source>
        <translation>Aperçu…</translation>
    </message>
    <message>
        <source>PDF 文档…</source>
        <translation>Document PDF…</translation>
    </message>
    <message>
        <source>Word 文档…</source>
        <translation>Document Word…</translation>
    </message>
    <message>
        <source>PowerPoint 演示文稿…</source>
        <translation>Présentation PowerPoint…</translation>
    </message>
    <message>
        <source>HTML 文档…</source>
        <translation>Document HTML…</translation>
    </message>
    <message>
        <source>Markdown…</source>
        <translation>Markdown…</translation>
    </message>
    <message>
        <source>SCORM 1.2 课件包…</source>
        <translation>Paquet SCORM 1.2…</translation>
    </message>
    <message>
        <source>JSON…</source>
        <translation>JSON…</translation>
    </message>
    <message>
        <source>收起步骤列表</source>
        <translation>Masquer la liste des étapes</translation>
    </message>
    <message>
        <source>步骤</source>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>撤销步骤操作</source>
        <translation>Annuler la modification d’étape</translation>
    </message>
    <message>
        <source>重做步骤操作</source>
        <translation>Rétablir la modification d’étape</translation>
    </message>
    <message>
        <source>添加步骤</source>
        <translation>Ajouter une étape</translation>
    </message>
    <message>
        <source>文字步骤</source>
        <translation>Étape texte</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Astuce</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>粘贴剪贴板里的图片</source>
        <translation>Coller l’image du presse-papiers</translation>
    </message>
    <message>
        <source>从其他指南导入…</source>
        <translation>Importer depuis un autre guide…</translation>
    </message>
    <message>
        <source>选择图片文件…</source>
        <translation>Choisir un fichier image…</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>这是一个文字步骤：在下面填写标题和说明即可。</source>
        <translation>Étape texte : saisissez simplement le titre et la description ci-dessous.</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>适应窗口</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>标题与说明</source>
        <translation>Titre et description</translation>
    </message>
    <message>
        <source>收起标题与说明</source>
        <translation>Masquer le titre et la description</translation>
    </message>
    <message>
        <source>步骤标题，例如：点击「保存」按钮</source>
        <translation>Titre de l’étape, par exemple : Cliquer sur « Enregistrer »</translation>
    </message>
    <message>
        <source>加粗</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>删除线</source>
        <translation>Barré</translation>
    </message>
    <message>
        <source>无序列表</source>
        <translation>Liste à puces</translation>
    </message>
    <message>
        <source>有序列表</source>
        <translation>Liste numérotée</translation>
    </message>
    <message>
        <source>插入链接</source>
        <translation>Insérer un lien</translation>
    </message>
    <message>
        <source>文字颜色</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>背景色</source>
        <translation>Surlignage</translation>
    </message>
    <message>
        <source>清除格式</source>
        <translation>Effacer la mise en forme</translation>
    </message>
    <message>
        <source>添加说明（可选）：这一步为什么这样做、要注意什么……</source>
        <translation>Ajouter une description (facultatif) : pourquoi cette étape, à quoi faire attention…</translation>
    </message>
    <message>
        <source>标注</source>
        <translation>Annoter</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>Recadrer</translation>
    </message>
    <message>
        <source>重置点击标记</source>
        <translation>Réinitialiser le repère de clic</translation>
    </message>
    <message>
        <source>打码应用到所有步骤</source>
        <translation>Appliquer les masques à toutes les étapes</translation>
    </message>
    <message>
        <source>先在当前步骤上用「马赛克」框住要遮住的内容，再点这里：其它步骤的同一位置也会被打码。</source>
        <translation>Encadrez d’abord avec « Mosaïque » ce qu’il faut masquer dans l’étape actuelle, puis cliquez ici : le même endroit sera masqué dans les autres étapes.</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Échec de l’exportation</translation>
    </message>
    <message>
        <source>没有可导出的步骤（全部被隐藏了）</source>
        <translation>Aucune étape à exporter (toutes sont masquées)</translation>
    </message>
    <message>
        <source>正在导出…</source>
        <translation>Exportation…</translation>
    </message>
    <message>
        <source>已导出：%1</source>
        <translation>Exporté : %1</translation>
    </message>
    <message>
        <source>无法打开操作指南：%1</source>
        <translation>Impossible d’ouvrir le guide : %1</translation>
    </message>
    <message>
        <source>没有可预览的步骤（全部被隐藏了）</source>
        <translation>Aucune étape à prévisualiser (toutes sont masquées)</translation>
    </message>
    <message>
        <source>导出时放在第一页，不占步骤序号</source>
        <translation>Première page des exports, sans numéro d’étape</translation>
    </message>
    <message>
        <source>导出时加一页封面</source>
        <translation>Ajouter une couverture aux exports</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>副标题</source>
        <translation>Sous-titre</translation>
    </message>
    <message>
        <source>例如：新员工入职操作手册</source>
        <translation>ex. : Guide d’accueil</translation>
    </message>
    <message>
        <source>作者 / 部门</source>
        <translation>Auteur / service</translation>
    </message>
    <message>
        <source>可选</source>
        <translation>Facultatif</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>例如：2026-10-21（留空用创建日期）</source>
        <translation>2026-10-21 (vide : création)</translation>
    </message>
    <message>
        <source>强调色</source>
        <translation>Couleur d’accent</translation>
    </message>
    <message>
        <source>徽标</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>选择徽标…</source>
        <translation>Choisir un logo…</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>选择徽标</source>
        <translation>Choisir un logo</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.webp *.bmp)</source>
        <translation>Images (*.png *.jpg *.jpeg *.webp *.bmp)</translation>
    </message>
    <message>
        <source>无法保存徽标：%1</source>
        <translation>Impossible d’enregistrer le logo : %1</translation>
    </message>
    <message>
        <source>无徽标</source>
        <translation>Aucun logo</translation>
    </message>
    <message>
        <source>无法保存裁剪后的图片，已撤销裁剪：%1</source>
        <translation>Impossible d’enregistrer l’image recadrée ; le recadrage a été annulé : %1</translation>
    </message>
    <message>
        <source>块标题（留空显示「提示 / 警告 / 备注」）</source>
        <translation>Titre du bloc (vide affiche « Astuce / Attention / Remarque »)</translation>
    </message>
    <message>
        <source>块内容：补充说明（可选）</source>
        <translation>Texte du bloc : précisions (facultatif)</translation>
    </message>
    <message>
        <source>链接地址（只支持 http / https）</source>
        <translation>Adresse du lien (http / https uniquement)</translation>
    </message>
    <message>
        <source>链接只支持 http 或 https 地址</source>
        <translation>Les liens doivent être des adresses http ou https</translation>
    </message>
    <message>
        <source>撤销输入</source>
        <translation>Annuler la saisie</translation>
    </message>
    <message>
        <source>重做输入</source>
        <translation>Rétablir la saisie</translation>
    </message>
    <message>
        <source>展开标题与说明</source>
        <translation>Afficher le titre et la description</translation>
    </message>
    <message>
        <source>封面未启用 · 导出时不含这一页</source>
        <translation>Couverture désactivée · absente des exports</translation>
    </message>
    <message>
        <source>在下方填写内容</source>
        <translation>Saisissez le contenu ci-dessous</translation>
    </message>
    <message>
        <source>在下方填写标题和说明</source>
        <translation>Saisissez le titre et la description ci-dessous</translation>
    </message>
    <message>
        <source>已隐藏 · 导出时跳过</source>
        <translation>Masquée · ignorée à l’export</translation>
    </message>
    <message numerus="yes">
        <source>%n 步</source>
        <translation>
            <numerusform>%n étape</numerusform>
            <numerusform>%n étapes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共 %n 步</source>
        <translation>
            <numerusform>%n étape</numerusform>
            <numerusform>%n étapes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dravik::ui::StepImportDialog</name>
    <message>
        <source>从其他指南导入步骤</source>
        <translation>Importer des étapes d’un autre guide</translation>
    </message>
    <message>
        <source>选择文件夹…</source>
        <translation>Choisir un dossier…</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>全不选</source>
        <translation>Ne rien sélectionner</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>选择一份操作指南的文件夹</source>
        <translation>Choisir le dossier d’un guide</translation>
    </message>
    <message>
        <source>这个文件夹里没有操作指南（缺少 doc.json）</source>
        <translation>Ce dossier ne contient pas de guide (doc.json manquant)</translation>
    </message>
    <message>
        <source>还没有其他的操作指南。可以点「选择文件夹…」指定一份。</source>
        <translation>Aucun autre guide pour l’instant. Cliquez sur « Choisir un dossier… » pour en indiquer un.</translation>
    </message>
    <message>
        <source>读不出这份操作指南</source>
        <translation>Impossible de lire ce guide</translation>
    </message>
    <message>
        <source>（无标题）</source>
        <translation>(Sans titre)</translation>
    </message>
    <message numerus="yes">
        <source>%1（%n 步）</source>
        <translation>
            <numerusform>%1 (%n étape)</numerusform>
            <numerusform>%1 (%n étapes)</numerusform>
        </translation>
    </message>
    <message>
        <source>[提示块] %1</source>
        <translation>[Encadré] %1</translation>
    </message>
    <message>
        <source>[文字] %1</source>
        <translation>[Texte] %1</translation>
    </message>
</context>
<context>
    <name>dravik::ui::StepListView</name>
    <message>
        <source>在文档中显示</source>
        <translation>Afficher dans le document</translation>
    </message>
    <message>
        <source>在文档中隐藏</source>
        <translation>Masquer dans le document</translation>
    </message>
    <message>
        <source>提升为顶层步骤</source>
        <translation>Passer en étape principale</translation>
    </message>
    <message>
        <source>设为子步骤</source>
        <translation>Passer en sous-étape</translation>
    </message>
    <message>
        <source>复制步骤</source>
        <translation>Dupliquer l’étape</translation>
    </message>
    <message>
        <source>在下方插入文字步骤</source>
        <translation>Insérer une étape texte dessous</translation>
    </message>
    <message>
        <source>普通文字步骤</source>
        <translation>Étape texte simple</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Astuce</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>在下方插入提示块</source>
        <translation>Insérer un encadré dessous</translation>
    </message>
    <message>
        <source>块类型</source>
        <translation>Type de bloc</translation>
    </message>
    <message>
        <source>删除步骤</source>
        <translation>Supprimer l’étape</translation>
    </message>
</context>
<context>
    <name>dravik::ui::StepPreviewWindow</name>
    <message>
        <source>预览 - %1</source>
        <translation>Aperçu - %1</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>返回编辑</source>
        <translation>Revenir à l’édition</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>PDF 文档…</source>
        <translation>Document PDF…</translation>
    </message>
    <message>
        <source>Word 文档…</source>
        <translation>Document Word…</translation>
    </message>
    <message>
        <source>PowerPoint 演示文稿…</source>
        <translation>Présentation PowerPoint…</translation>
    </message>
    <message>
        <source>HTML 文档…</source>
        <translation>Document HTML…</translation>
    </message>
    <message>
        <source>Markdown…</source>
        <translation>Markdown…</translation>
    </message>
    <message>
        <source>SCORM 1.2 课件包…</source>
        <translation>Paquet SCORM 1.2…</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Terminé</translation>
    </message>
    <message numerus="yes">
        <source>已忽略 %n 次点击（拖拽 / 所选应用之外 / 暂停期间）</source>
        <translation>
            <numerusform>%n clic ignoré (glissements, hors de l’application choisie ou pendant la pause)</numerusform>
            <numerusform>%n clics ignorés (glissements, hors de l’application choisie ou pendant la pause)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已暂停 · %n 步</source>
        <translation>
            <numerusform>En pause · %n étape</numerusform>
            <numerusform>En pause · %n étapes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已记录 %n 步</source>
        <translation>
            <numerusform>%n étape enregistrée</numerusform>
            <numerusform>%n étapes enregistrées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>丢弃已记录的 %n 个步骤？无法恢复。</source>
        <translation>
            <numerusform>Abandonner l’étape enregistrée ? C’est définitif.</numerusform>
            <numerusform>Abandonner les %n étapes enregistrées ? C’est définitif.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dravik::ui::ThicknessCapsule</name>
    <message>
        <source>线宽（悬停滚轮调整）</source>
        <translation>Épaisseur (molette au survol pour la changer)</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ToolbarConfigDialog</name>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ToolbarLayoutEditor</name>
    <message>
        <source>按住工具拖动：在工具栏内松手 = 调整位置；拖进下方「待选工具」= 收起；拖回工具栏 = 显示。单击也可切换。收起的工具会放在截图工具栏末尾的展开箭头里。</source>
        <translation>Faites glisser un outil : déposé dans la barre, il change de place ; dans « Outils masqués », il est masqué ; de retour dans la barre, il réapparaît. Un clic bascule aussi. Les outils masqués se trouvent derrière la flèche en bout de barre.</translation>
    </message>
    <message>
        <source>工具栏配置</source>
        <translation>Personnaliser la barre d’outils</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Barre d’outils</translation>
    </message>
    <message>
        <source>待选工具（拖到这里 = 收起）</source>
        <translation>Outils masqués (déposer ici pour masquer)</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ToolbarWidget</name>
    <message>
        <source>配置工具栏</source>
        <translation>Personnaliser la barre d’outils</translation>
    </message>
    <message>
        <source>展开收起的工具</source>
        <translation>Afficher les outils masqués</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Crayon</translation>
    </message>
    <message>
        <source>马克笔</source>
        <translation>Surligneur</translation>
    </message>
    <message>
        <source>橡皮</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>智能擦除</source>
        <translation>Gomme magique</translation>
    </message>
    <message>
        <source>聚光灯</source>
        <translation>Projecteur</translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation>Loupe</translation>
    </message>
    <message>
        <source>水印</source>
        <translation>Filigrane</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>Mosaïque</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>OCR</source>
        <translation>Reconnaître</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>长截图</source>
        <translation>Capture défilante</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Épingler</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>dravik::ui::VideoCanvas</name>
    <message>
        <source>加载中…</source>
        <translation>Chargement…</translation>
    </message>
</context>
<context>
    <name>dravik::ui::VideoEditWindow</name>
    <message>
        <source>基础</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>手型</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>填充箭头</source>
        <translation>Flèche pleine</translation>
    </message>
    <message>
        <source>线性箭头</source>
        <translation>Flèche contour</translation>
    </message>
    <message>
        <source>视频编辑</source>
        <translation>Éditeur vidéo</translation>
    </message>
    <message>
        <source>展开侧边栏</source>
        <translation>Afficher le panneau</translation>
    </message>
    <message>
        <source>原始</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>跟随视频的比例</source>
        <translation>Suit le format de la vidéo</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>收起侧边栏</source>
        <translation>Masquer le panneau</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>分割</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>删除片段</source>
        <translation>Supprimer l’extrait</translation>
    </message>
    <message>
        <source>循环播放</source>
        <translation>En boucle</translation>
    </message>
    <message>
        <source>系统声音</source>
        <translation>Son système</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Micro</translation>
    </message>
    <message>
        <source>缩小时间轴</source>
        <translation>Réduire la timeline</translation>
    </message>
    <message>
        <source>放大时间轴</source>
        <translation>Agrandir la timeline</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>播放 / 暂停</source>
        <translation>Lecture / pause</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>作用于当前轨道</source>
        <translation>Agit sur la piste actuelle</translation>
    </message>
    <message>
        <source>去掉分界（并进相邻片段）</source>
        <translation>Supprimer la coupure (joint l’extrait voisin)</translation>
    </message>
    <message>
        <source>请先加载视频</source>
        <translation>Chargez d’abord une vidéo</translation>
    </message>
    <message>
        <source>播放头此刻在被删片段上（这里已无素材），请移到要分割的片段里</source>
        <translation>La tête de lecture est sur un extrait supprimé (il n’y a plus rien ici) ; placez-la dans l’extrait à couper</translation>
    </message>
    <message>
        <source>这一段太短了，不能再分</source>
        <translation>Cet extrait est trop court pour être coupé</translation>
    </message>
    <message>
        <source>播放头离片段边缘太近：两端各留 %1ms 以上才能分割</source>
        <translation>La tête de lecture est trop près du bord : laissez plus de %1 ms de chaque côté</translation>
    </message>
    <message>
        <source>这段录制里没有这条轨道</source>
        <translation>Cet enregistrement n’a pas cette piste</translation>
    </message>
    <message>
        <source>播放头此刻在被删片段上（这里已无素材），请移到要分割的位置</source>
        <translation>La tête de lecture est sur un extrait supprimé (il n’y a plus rien ici) ; placez-la là où couper</translation>
    </message>
    <message>
        <source>播放头离分界太近：两端各留 %1ms 以上才能分割</source>
        <translation>La tête de lecture est trop près d’une coupure : laissez plus de %1 ms de chaque côté</translation>
    </message>
    <message>
        <source>导出为 MP4 视频…</source>
        <translation>Exporter en vidéo MP4…</translation>
    </message>
    <message>
        <source>导出为 GIF 动图…</source>
        <translation>Exporter en GIF…</translation>
    </message>
    <message>
        <source>导出并生成分享链接…</source>
        <translation>Exporter et créer un lien de partage…</translation>
    </message>
    <message>
        <source>保存为 .dravik 工程…</source>
        <translation>Enregistrer en projet .dravik…</translation>
    </message>
    <message>
        <source>原画直存 · %1MB · 秒级</source>
        <translation>Flux d’origine · %1 Mo · quelques secondes</translation>
    </message>
    <message>
        <source>%1Mbps · %2MB · 约%3s</source>
        <translation>%1 Mbit/s · %2 Mo · environ %3 s</translation>
    </message>
    <message>
        <source>当前有叠加 / 缩放 / 背景 / 剪辑等需烧录的效果：高 = 按最高码率重编码，放大缩小也清晰；关掉这些效果则可原画直存（零损失 · 秒级）</source>
        <translation>Des effets doivent être incrustés (surimpressions, zoom, arrière-plan, coupes) : « Haute » réencode au débit maximal, net même zoomé. Sans ces effets, le flux d’origine est conservé (sans perte, en quelques secondes).</translation>
    </message>
    <message>
        <source>无烧录效果：选「高」= 原画直存，与预览 / 源文件完全一致，零损失、秒级完成</source>
        <translation>Rien à incruster : « Haute » conserve le flux d’origine, identique à l’aperçu et à la source, sans perte et en quelques secondes</translation>
    </message>
    <message>
        <source>声音</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>视频质量</source>
        <translation>Qualité vidéo</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>开始导出</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>导出 GIF</source>
        <translation>Exporter le GIF</translation>
    </message>
    <message>
        <source>导出视频</source>
        <translation>Exporter la vidéo</translation>
    </message>
    <message>
        <source>GIF 动图 (*.gif)</source>
        <translation>Animation GIF (*.gif)</translation>
    </message>
    <message>
        <source>MP4 视频 (*.mp4)</source>
        <translation>Vidéo MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Échec de l’exportation</translation>
    </message>
    <message>
        <source>正在导出…（Esc 取消）</source>
        <translation>Exportation… (Esc pour annuler)</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>光标</source>
        <translation>Pointeur</translation>
    </message>
    <message>
        <source>录制时的鼠标指针与点击效果</source>
        <translation>Le pointeur et les clics de l’enregistrement</translation>
    </message>
    <message>
        <source>这段视频没有鼠标记录（用「录制并编辑」录制才会记录光标、点击和按键）。</source>
        <translation>Cette vidéo n’a pas de piste souris (enregistrez avec « Enregistrer et modifier » pour garder pointeur, clics et touches).</translation>
    </message>
    <message>
        <source>显示光标</source>
        <translation>Afficher le pointeur</translation>
    </message>
    <message>
        <source>点击效果</source>
        <translation>Effet de clic</translation>
    </message>
    <message>
        <source>显示轨迹</source>
        <translation>Afficher la traînée</translation>
    </message>
    <message>
        <source>静止时隐藏</source>
        <translation>Masquer à l’arrêt</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>原色</source>
        <translation>Couleur d’origine</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>更多设置</source>
        <translation>Plus de réglages</translation>
    </message>
    <message>
        <source>行为</source>
        <translation>Comportement</translation>
    </message>
    <message>
        <source>平滑</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>点击弹跳</source>
        <translation>Rebond au clic</translation>
    </message>
    <message>
        <source>残影</source>
        <translation>Traînée</translation>
    </message>
    <message>
        <source>边缘模糊</source>
        <translation>Flou des bords</translation>
    </message>
    <message>
        <source>弹跳时长</source>
        <translation>Durée du rebond</translation>
    </message>
    <message>
        <source>点击颜色</source>
        <translation>Couleur du clic</translation>
    </message>
    <message>
        <source>点击涟漪</source>
        <translation>Onde de clic</translation>
    </message>
    <message>
        <source>线宽</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>按键</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>把按下的快捷键显示在画面上</source>
        <translation>Affiche dans la vidéo les raccourcis pressés</translation>
    </message>
    <message>
        <source>这段视频没有按键记录，这里的设置不会生效。画面里已有的按键是「快速录制」时直接录进去的，无法再调整；想在这里调整按键，请用「录制并编辑」录制（需要「输入监控」权限，并保持「按键效果」打开）。</source>
        <translation>Cette vidéo n’a pas de piste de touches ; ces réglages sont sans effet. Les touches visibles ont été incrustées par « Enregistrement rapide » et ne peuvent plus changer ; pour les régler ici, enregistrez avec « Enregistrer et modifier » (surveillance des entrées requise, « Affichage des touches » activé).</translation>
    </message>
    <message>
        <source>显示按键</source>
        <translation>Afficher les touches</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>左下</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>下中</source>
        <translation>En bas au centre</translation>
    </message>
    <message>
        <source>右下</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>也可以直接在预览里拖动按键。</source>
        <translation>Vous pouvez aussi faire glisser les touches dans l’aperçu.</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>自由位置</source>
        <translation>Position libre</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>点击处自动放大，镜头跟随光标</source>
        <translation>Zoome sur les clics et suit le pointeur</translation>
    </message>
    <message>
        <source>这段视频没有鼠标记录，没法自动分析。可以在时间轴「缩放」轨道上拖动，手动添加缩放段。</source>
        <translation>Cette vidéo n’a pas de piste souris et ne peut pas être analysée. Faites glisser sur la piste « Zoom » de la timeline pour ajouter des segments à la main.</translation>
    </message>
    <message>
        <source>智能缩放</source>
        <translation>Zoom intelligent</translation>
    </message>
    <message>
        <source>强度</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>轻</source>
        <translation>Léger</translation>
    </message>
    <message>
        <source>约 1.25 倍</source>
        <translation>Environ 1,25×</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>约 1.5 倍</source>
        <translation>Environ 1,5×</translation>
    </message>
    <message>
        <source>强</source>
        <translation>Fort</translation>
    </message>
    <message>
        <source>约 2 倍</source>
        <translation>Environ 2×</translation>
    </message>
    <message>
        <source>重新分析</source>
        <translation>Analyser de nouveau</translation>
    </message>
    <message>
        <source>添加一段</source>
        <translation>Ajouter un segment</translation>
    </message>
    <message>
        <source>选中的缩放段</source>
        <translation>Segment de zoom sélectionné</translation>
    </message>
    <message>
        <source>%1 – %2（%3 秒）</source>
        <translation>%1 – %2 (%3 s)</translation>
    </message>
    <message>
        <source>倍数</source>
        <translation>Niveau de zoom</translation>
    </message>
    <message>
        <source>在预览里拖动蓝色虚线框，可以调整放大的位置。</source>
        <translation>Faites glisser le cadre bleu en pointillés dans l’aperçu pour déplacer la zone agrandie.</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>共 %1 段。点时间轴上的紫色块可以单独调整。</source>
        <translation>%1 segments. Cliquez sur un bloc violet de la timeline pour le régler.</translation>
    </message>
    <message>
        <source>聚焦时长</source>
        <translation>Durée de mise au point</translation>
    </message>
    <message>
        <source>清除全部缩放段</source>
        <translation>Effacer tous les segments de zoom</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>把摄像头画面合成成画中画</source>
        <translation>Incruste l’image de la caméra dans la vidéo</translation>
    </message>
    <message>
        <source>这段录制里没有摄像头画面。录制并编辑时在面板里打开「摄像头」，就会单独录下来；也可以现在选一段视频，合成成画中画。</source>
        <translation>Cet enregistrement n’a pas d’image de caméra. Activez « Caméra » dans le panneau avec « Enregistrer et modifier » pour l’enregistrer à part, ou choisissez maintenant une vidéo à incruster.</translation>
    </message>
    <message>
        <source>选择摄像头视频…</source>
        <translation>Choisir une vidéo de caméra…</translation>
    </message>
    <message>
        <source>选择摄像头视频</source>
        <translation>Choisir une vidéo de caméra</translation>
    </message>
    <message>
        <source>视频 (*.mp4 *.mov *.m4v)</source>
        <translation>Vidéos (*.mp4 *.mov *.m4v)</translation>
    </message>
    <message>
        <source>无法读取这段视频</source>
        <translation>Impossible de lire cette vidéo</translation>
    </message>
    <message>
        <source>显示摄像头（总开关）</source>
        <translation>Afficher la caméra (interrupteur général)</translation>
    </message>
    <message>
        <source>显示摄像头</source>
        <translation>Afficher la caméra</translation>
    </message>
    <message>
        <source>此片段显示摄像头</source>
        <translation>Caméra dans cet extrait</translation>
    </message>
    <message>
        <source>应用到所有片段</source>
        <translation>Appliquer à tous les extraits</translation>
    </message>
    <message>
        <source>想让摄像头在不同时间段有不同的位置：在时间轴「摄像头」轨道上点「分割」，再分别设置每一段。</source>
        <translation>Pour placer la caméra différemment selon les moments, cliquez sur « Couper » sur la piste « Caméra », puis réglez chaque partie.</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>也可以直接在预览里拖动摄像头。</source>
        <translation>Vous pouvez aussi faire glisser la caméra dans l’aperçu.</translation>
    </message>
    <message>
        <source>镜像</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>阴影</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>系统声音与麦克风可以按时间段分别开关</source>
        <translation>Le son système et le micro s’activent séparément par segments</translation>
    </message>
    <message>
        <source>这段录制里没有声音。录制时在面板里打开「系统声音」或「麦克风」，成片里就会带上对应的音轨。</source>
        <translation>Cet enregistrement n’a pas de son. Activez « Son système » ou « Micro » dans le panneau pendant l’enregistrement pour inclure ces pistes.</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>此片段有声音</source>
        <translation>Son dans cet extrait</translation>
    </message>
    <message>
        <source>在时间轴「%1」轨道上点「分割」，就能把它按时间段分别开关。</source>
        <translation>Cliquez sur « Couper » sur la piste « %1 » de la timeline pour l’activer ou non par segments.</translation>
    </message>
    <message>
        <source>隐藏</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>开</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>保存录制工程</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Dravik 录制 (*.dravik)</source>
        <translation>Enregistrement Dravik (*.dravik)</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Impossible d’enregistrer</translation>
    </message>
    <message>
        <source>左上</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>上中</source>
        <translation>En haut au centre</translation>
    </message>
    <message>
        <source>右上</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>左中</source>
        <translation>Au milieu à gauche</translation>
    </message>
    <message>
        <source>右中</source>
        <translation>Au milieu à droite</translation>
    </message>
    <message>
        <source>低 · 省空间</source>
        <translation>Basse · fichier léger</translation>
    </message>
    <message>
        <source>中 · 推荐</source>
        <translation>Moyenne · recommandée</translation>
    </message>
    <message>
        <source>高 · 超高清</source>
        <translation>Haute · meilleure qualité</translation>
    </message>
    <message>
        <source>片段 %1 / %2 · %3 – %4</source>
        <translation>Extrait %1 / %2 · %3 – %4</translation>
    </message>
    <message>
        <source>撤销：%1</source>
        <translation>Annuler : %1</translation>
    </message>
    <message>
        <source>重做：%1</source>
        <translation>Rétablir : %1</translation>
    </message>
    <message>
        <source>片段边界</source>
        <translation>Bords du clip</translation>
    </message>
    <message>
        <source>缩放范围</source>
        <translation>Plage de zoom</translation>
    </message>
    <message>
        <source>添加缩放</source>
        <translation>Ajout d&apos;un zoom</translation>
    </message>
    <message>
        <source>轨道分界</source>
        <translation>Limite de piste</translation>
    </message>
    <message>
        <source>移动摄像头</source>
        <translation>Déplacement de la caméra</translation>
    </message>
    <message>
        <source>缩放焦点</source>
        <translation>Point de zoom</translation>
    </message>
    <message>
        <source>摄像头设置</source>
        <translation>Réglages de la caméra</translation>
    </message>
    <message>
        <source>摄像头开关</source>
        <translation>Caméra activée/désactivée</translation>
    </message>
    <message>
        <source>应用到全部</source>
        <translation>Appliquer à tout</translation>
    </message>
    <message>
        <source>摄像头片段</source>
        <translation>Segment de caméra</translation>
    </message>
    <message>
        <source>声音片段</source>
        <translation>Segment audio</translation>
    </message>
    <message>
        <source>声音开关</source>
        <translation>Son activé/désactivé</translation>
    </message>
    <message>
        <source>智能缩放开关</source>
        <translation>Zoom intelligent activé/désactivé</translation>
    </message>
    <message>
        <source>缩放强度</source>
        <translation>Intensité du zoom</translation>
    </message>
    <message>
        <source>缩放倍数</source>
        <translation>Facteur de zoom</translation>
    </message>
    <message>
        <source>清除缩放</source>
        <translation>Effacement des zooms</translation>
    </message>
    <message>
        <source>自动缩放</source>
        <translation>Zoom automatique</translation>
    </message>
    <message>
        <source>删除缩放</source>
        <translation>Suppression du zoom</translation>
    </message>
    <message>
        <source>合并</source>
        <translation>Fusion</translation>
    </message>
    <message>
        <source>已撤销：%1</source>
        <translation>Annulé : %1</translation>
    </message>
    <message>
        <source>已重做：%1</source>
        <translation>Rétabli : %1</translation>
    </message>
    <message>
        <source>录制里的视频无法打开：%1</source>
        <translation>Impossible d’ouvrir la vidéo de l’enregistrement : %1</translation>
    </message>
    <message>
        <source>指针记录已损坏，读不出来：光标效果和自动缩放已略去。</source>
        <translation>La piste du pointeur est endommagée et illisible : les effets du curseur et le zoom automatique sont omis.</translation>
    </message>
    <message numerus="yes">
        <source>指针记录中有 %n 行已损坏并被略去：光标效果和自动缩放可能不完整。</source>
        <translation>
            <numerusform>%n ligne de la piste du pointeur était endommagée et a été omise : les effets du curseur et le zoom automatique peuvent être incomplets.</numerusform>
            <numerusform>%n lignes de la piste du pointeur étaient endommagées et ont été omises : les effets du curseur et le zoom automatique peuvent être incomplets.</numerusform>
        </translation>
    </message>
    <message>
        <source>按键记录已损坏，读不出来：按键显示已略去。</source>
        <translation>La piste des touches est endommagée et illisible : l’affichage des touches est omis.</translation>
    </message>
    <message numerus="yes">
        <source>按键记录中有 %n 行已损坏并被略去：按键显示可能不完整。</source>
        <translation>
            <numerusform>%n ligne de la piste des touches était endommagée et a été omise : l’affichage des touches peut être incomplet.</numerusform>
            <numerusform>%n lignes de la piste des touches étaient endommagées et ont été omises : l’affichage des touches peut être incomplet.</numerusform>
        </translation>
    </message>
    <message>
        <source>视频本身可以照常编辑和导出。</source>
        <translation>La vidéo elle-même se modifie et s’exporte comme d’habitude.</translation>
    </message>
    <message>
        <source>正在保存工程，保存完成后窗口会关闭…（Esc 取消）</source>
        <translation>Enregistrement du projet ; la fenêtre se fermera ensuite… (Esc pour annuler)</translation>
    </message>
    <message>
        <source>正在导出，请等导出完成后再保存工程。</source>
        <translation>Une exportation est en cours : enregistrez le projet une fois qu’elle est terminée.</translation>
    </message>
    <message>
        <source>正在保存工程…（Esc 取消）</source>
        <translation>Enregistrement du projet… (Esc pour annuler)</translation>
    </message>
    <message>
        <source>正在保存工程，请等保存完成后再试。</source>
        <translation>Le projet est en cours d’enregistrement : réessayez une fois terminé.</translation>
    </message>
    <message>
        <source>工程已保存</source>
        <translation>Projet enregistré</translation>
    </message>
    <message>
        <source>工程没有保存到「%1」：%2
请换一个文件夹或文件名再试；如果磁盘已满，请先腾出空间。</source>
        <translation>Le projet n’a pas été enregistré dans « %1 » : %2
Essayez un autre dossier ou un autre nom de fichier ; si le disque est plein, libérez d’abord de l’espace.</translation>
    </message>
    <message>
        <source>视频文件「%1」从 %2 起已损坏，之后的画面读不出来：时间轴到 %2 为止，可以照常编辑和导出这之前的部分。录制被中断、复制或下载没有完成的文件常会这样。如果还有原文件，请重新复制一份再打开。</source>
        <translation>Le fichier vidéo « %1 » est endommagé à partir de %2 : aucune image n’est lisible après. La timeline s’arrête à %2 ; tout ce qui précède se modifie et s’exporte comme d’habitude. Cela arrive souvent quand un enregistrement a été interrompu ou qu’une copie ou un téléchargement n’est pas allé au bout. Si vous avez encore l’original, copiez-le de nouveau et ouvrez la nouvelle copie.</translation>
    </message>
</context>
<context>
    <name>dravik::ui::VideoTimeline</name>
    <message>
        <source>视频</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>在此处拖动添加缩放段，或在左侧「缩放」里自动分析</source>
        <translation>Faites glisser ici pour ajouter un segment de zoom, ou analysez automatiquement sous « Zoom » à gauche</translation>
    </message>
</context>
<context>
    <name>dravik::ui::WelcomeWindow</name>
    <message>
        <source>欢迎使用 Dravik</source>
        <translation>Bienvenue dans Dravik</translation>
    </message>
    <message>
        <source>极速桌面截屏工具</source>
        <translation>Captures d’écran rapides</translation>
    </message>
    <message>
        <source>开始使用</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Dravik 常驻在系统托盘，点击图标即可截图</source>
        <translation>Dravik réside dans la zone de notification ; cliquez sur son icône pour capturer</translation>
    </message>
    <message>
        <source>操作手册</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>随时截图</source>
        <translation>Capturer à tout moment</translation>
    </message>
    <message>
        <source>按下快捷键，截取屏幕任意区域</source>
        <translation>Appuyez sur le raccourci et capturez n’importe quelle zone</translation>
    </message>
    <message>
        <source>丰富标注</source>
        <translation>Annotations variées</translation>
    </message>
    <message>
        <source>矩形 · 箭头 · 画笔 · 文字 · 马赛克 · 序号 · 聚光灯 · 放大镜 · 水印</source>
        <translation>Rectangle · flèche · crayon · texte · mosaïque · numéros · projecteur · loupe · filigrane</translation>
    </message>
    <message>
        <source>贴图到桌面</source>
        <translation>Épingler sur le bureau</translation>
    </message>
    <message>
        <source>把截图钉在屏幕上，对照查看</source>
        <translation>Gardez une capture à l’écran pour comparer</translation>
    </message>
    <message>
        <source>历史回溯</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>随时翻回之前的截图</source>
        <translation>Revenez à tout moment aux captures précédentes</translation>
    </message>
    <message>
        <source>长截图</source>
        <translation>Capture défilante</translation>
    </message>
    <message>
        <source>滚动截屏，自动拼成一张长图</source>
        <translation>Faites défiler et assemblez une longue image</translation>
    </message>
    <message>
        <source>录屏 / GIF</source>
        <translation>Enregistrement / GIF</translation>
    </message>
    <message>
        <source>录制屏幕任意区域，一键导出</source>
        <translation>Enregistrez n’importe quelle zone, exportez en un clic</translation>
    </message>
    <message>
        <source>图片编辑</source>
        <translation>Éditeur d’images</translation>
    </message>
    <message>
        <source>智能擦除 · 丰富背景 · 图片拼接</source>
        <translation>Effacement intelligent · arrière-plans · assemblage</translation>
    </message>
    <message>
        <source>视频编辑</source>
        <translation>Éditeur vidéo</translation>
    </message>
    <message>
        <source>背景 · 光标 · 摄像头 · 按键显示 · 自定义缩放</source>
        <translation>Arrière-plans · pointeur · caméra · touches · zoom personnalisé</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Épingler</translation>
    </message>
    <message>
        <source>上一张</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>下一张</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>开启权限，Dravik 才能正常工作</source>
        <translation>Accordez les autorisations pour que Dravik fonctionne</translation>
    </message>
    <message>
        <source>屏幕录制</source>
        <translation>Enregistrement de l’écran</translation>
    </message>
    <message>
        <source>截图和录屏必需，授权后重启 Dravik 生效</source>
        <translation>Nécessaire aux captures et enregistrements ; redémarrez Dravik après l’avoir accordée</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>截图时识别窗口里的按钮 / 输入框</source>
        <translation>Détecte boutons et champs pendant la capture</translation>
    </message>
    <message>
        <source>输入监控</source>
        <translation>Surveillance des entrées</translation>
    </message>
    <message>
        <source>录屏时显示点击和按键效果</source>
        <translation>Montre clics et touches pendant l’enregistrement</translation>
    </message>
    <message>
        <source>麦克风、摄像头：在录屏面板里点开启时，才会询问。</source>
        <translation>Le micro et la caméra sont demandés quand vous les activez dans le panneau d’enregistrement.</translation>
    </message>
    <message>
        <source>✓ 已授权</source>
        <translation>✓ Autorisé</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>去系统设置</source>
        <translation>Ouvrir les paramètres système</translation>
    </message>
    <message>
        <source>不可用</source>
        <translation>Ne fonctionne pas</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>在「设置 › 快捷键」中换一个组合；被其他程序占用的组合在那个程序放开后自动恢复。</source>
        <translation>Choisissez une autre combinaison dans Paramètres › Raccourcis. Une combinaison qu’un autre programme occupe refonctionne d’elle-même dès que ce programme la libère.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>依次应用 system / zh / en，打印 app 与 Qt 自带翻译的结果后退出（诊断用）。</source>
        <translation>Applique chaque langue tour à tour, affiche la traduction d’un texte par le programme et par Qt, puis quitte (diagnostic).</translation>
    </message>
    <message>
        <source>Dravik 截图 / 标注 / 贴图工具</source>
        <translation>Dravik : capturer, annoter, épingler</translation>
    </message>
    <message>
        <source>长截图截本应用自己的窗口：开一个自滚动窗口当目标，滚动后预览 / 成品必须包含滚动后的画面。</source>
        <translation>Capture défilante d’une fenêtre du programme : ouvre une fenêtre qui défile seule ; l’aperçu et le résultat doivent contenir le contenu défilé.</translation>
    </message>
    <message>
        <source>长截图截真实的截图历史页：滚动后预览 / 成品必须包含滚动后的画面。</source>
        <translation>Capture défilante de l’historique réel : l’aperçu et le résultat doivent contenir le contenu défilé.</translation>
    </message>
    <message>
        <source>打开设置窗口，1.2 秒后把窗口服务器合成的窗口存成 PNG 并退出（诊断用）。</source>
        <translation>Ouvre les paramètres, enregistre la fenêtre composée en PNG après 1,2 s et quitte (diagnostic).</translation>
    </message>
    <message>
        <source>打开欢迎页，1.2 秒后存成 PNG 并退出（诊断 / 界面目视检查用）。</source>
        <translation>Ouvre la fenêtre de bienvenue, l’enregistre en PNG après 1,2 s et quitte (diagnostic et contrôle visuel).</translation>
    </message>
    <message>
        <source>用合成图代替系统抓屏（无需屏幕录制权限，排查界面问题用）。</source>
        <translation>Utilise une image synthétique au lieu de l’écran (sans autorisation d’enregistrement ; pour le débogage de l’interface).</translation>
    </message>
    <message>
        <source>录屏端到端自检：选区 → 录制面板 → 开始 → 停止 → 校验成品。</source>
        <translation>Auto-test de l’enregistrement : sélection → panneau → démarrer → arrêter → vérifier le résultat.</translation>
    </message>
    <message>
        <source>录屏自检模式 quick|gif|edit。</source>
        <translation>Mode de l’auto-test d’enregistrement : quick|gif|edit.</translation>
    </message>
    <message>
        <source>启动后 N 毫秒自动退出（冒烟测试用）。</source>
        <translation>Quitte N millisecondes après le démarrage (tests rapides).</translation>
    </message>
    <message>
        <source>启动后直接打开设置窗口。</source>
        <translation>Ouvre les paramètres au démarrage.</translation>
    </message>
    <message>
        <source>启动后直接打开截图历史页。</source>
        <translation>Ouvre l’historique des captures au démarrage.</translation>
    </message>
    <message>
        <source>启动后立即发起一次截图。</source>
        <translation>Lance une capture dès le démarrage.</translation>
    </message>
    <message>
        <source>真屏自检：选区 → 点击工具条 → 抓取含覆盖层的屏幕，输出到目录。</source>
        <translation>Auto-test sur écran réel : sélection → clic dans la barre → capture de l’écran avec la surcouche dans le dossier.</translation>
    </message>
    <message>
        <source>长截图端到端自检（配 --fake-capture）：选区 → 长截图 → 合成抓屏滚动 → Enter 完成 → 与真值逐点比对。</source>
        <translation>Auto-test de la capture défilante (avec --fake-capture) : sélection → capture défilante → défilement synthétique → Enter → comparaison pixel à pixel.</translation>
    </message>
    <message>
        <source>贴图真窗口自检：层级 / 跨 Space / 置顶 / 点击穿透 / 隐藏恢复。</source>
        <translation>Auto-test des épingles : ordre, espaces de travail, premier plan, clics traversants, masquer et restaurer.</translation>
    </message>
    <message>
        <source>截图历史导航的键盘自检：真实覆盖层 + 真实全局按键，前台 / 非前台各跑一遍。</source>
        <translation>Auto-test clavier de l’historique : vraie surcouche et vraies touches globales, avec et sans focus.</translation>
    </message>
    <message>
        <source>用户流程 QA：真实输入事件叠加多种交互并检查不变式。</source>
        <translation>QA des parcours : vraies saisies sur de nombreuses interactions, avec vérification des invariants.</translation>
    </message>
    <message>
        <source>属性栏输入框的真实键盘自检（序号框 / 水印框）。</source>
        <translation>Auto-test clavier des champs de la barre de propriétés (numéro, filigrane).</translation>
    </message>
    <message>
        <source>激活状态探针：会话结束后 Dravik 是否仍是前台应用。</source>
        <translation>Sonde d’activation : Dravik reste-t-il l’application active après une session ?</translation>
    </message>
    <message>
        <source>多桌面探针：覆盖层是否落在当前桌面。</source>
        <translation>Sonde des espaces de travail : la surcouche apparaît-elle sur l’espace actuel ?</translation>
    </message>
    <message>
        <source>会话中切到别的应用再回来仍能继续框选。</source>
        <translation>Après un passage par une autre application, la sélection peut continuer.</translation>
    </message>
    <message>
        <source>多显示器多桌面探针：副屏截图时覆盖层落在副屏当前桌面。</source>
        <translation>Sonde multi-écrans : une capture sur le second écran apparaît sur son espace actuel.</translation>
    </message>
    <message>
        <source>保存框探针：点保存后原生保存框弹着时 Dravik 仍是前台应用。</source>
        <translation>Sonde du dialogue d’enregistrement : Dravik reste actif pendant que le dialogue est ouvert.</translation>
    </message>
    <message>
        <source>设置开关探针：用真实 HID 鼠标点击逐个点开关，确认会翻转。</source>
        <translation>Sonde des interrupteurs : clique chacun avec une vraie souris et vérifie qu’il bascule.</translation>
    </message>
    <message>
        <source>打印并清除系统残留的修饰键按住状态。</source>
        <translation>Affiche et relâche les touches de modification que le système croit enfoncées.</translation>
    </message>
    <message>
        <source>贴图越界探针：把贴图放到屏幕外再读回几何。</source>
        <translation>Sonde hors écran : déplace une épingle hors de l’écran et relit sa position.</translation>
    </message>
    <message>
        <source>窗口类 QA：设置 / 图片编辑 / 历史页逐项操作与被裁文字扫描。</source>
        <translation>QA des fenêtres : paramètres, éditeur d’images et historique pas à pas, avec recherche de texte tronqué.</translation>
    </message>
    <message>
        <source>贴图 QA：真实 HID 双击 / 滚轮 / 拖动。</source>
        <translation>QA des épingles : vrais doubles clics, molette et glissements.</translation>
    </message>
    <message>
        <source>视频编辑页 QA。</source>
        <translation>QA de l’éditeur vidéo.</translation>
    </message>
    <message>
        <source>托盘菜单 QA。</source>
        <translation>QA du menu de notification.</translation>
    </message>
    <message>
        <source>全局热键叠加 QA。</source>
        <translation>QA des raccourcis globaux.</translation>
    </message>
    <message>
        <source>中文输入法就地输入探针：开输入框 + 注入真实拼音按键，看框有没有变宽。</source>
        <translation>Sonde de méthode de saisie : ouvre un champ, envoie de vraies touches pinyin et vérifie qu’il s’élargit.</translation>
    </message>
    <message>
        <source>用录制指南给「图片编辑」做一份操作指南（真实点击自己的界面）。</source>
        <translation>Enregistre un guide de l’éditeur d’images en cliquant sur sa propre interface.</translation>
    </message>
    <message>
        <source>step-dogfood 的标题 / 描述 JSON（{title, steps:[{title, desc}]}）。</source>
        <translation>Titres et descriptions pour step-dogfood en JSON ({title, steps:[{title, desc}]}).</translation>
    </message>
    <message>
        <source>用指定语言（system / zh / en）跑这次会话，**不写回设置**（自检、界面目视检查用）。</source>
        <translation>Exécute cette session dans la langue indiquée sans l’enregistrer dans les paramètres (auto-tests et contrôle visuel).</translation>
    </message>
    <message>
        <source>要打开的 .dravik 录制文件或图片。</source>
        <translation>Un enregistrement .dravik ou une image à ouvrir.</translation>
    </message>
    <message>
        <source>界面语言截图：各窗口与覆盖层逐个截图，扫描被裁文字和未翻译的中文。</source>
        <translation>Captures par langue : capture chaque fenêtre et la superposition, et recherche le texte tronqué et le chinois non traduit.</translation>
    </message>
</context>
</TS>
