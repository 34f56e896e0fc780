<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="zh_CN">
<context>
    <name>Account</name>
    <message>
        <source>邮箱格式不正确。</source>
        <translation>O endereço de e-mail não é válido.</translation>
    </message>
    <message>
        <source>验证码不正确或已过期，请重新获取。</source>
        <translation>O código está incorreto ou expirou. Solicite um novo.</translation>
    </message>
    <message>
        <source>验证码错误次数过多，请重新获取验证码。</source>
        <translation>Muitos códigos incorretos. Solicite um novo código.</translation>
    </message>
    <message>
        <source>请求太频繁，请 %1 秒后再试。</source>
        <translation>Muitas solicitações. Tente novamente em %1 s.</translation>
    </message>
    <message>
        <source>请求太频繁，请稍后再试。</source>
        <translation>Muitas solicitações. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>验证码邮件发送失败，请稍后重试。</source>
        <translation>Não foi possível enviar o e-mail com o código. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>无法连接到服务器，请检查网络后重试。</source>
        <translation>Não foi possível conectar ao servidor. Verifique sua conexão e tente novamente.</translation>
    </message>
    <message>
        <source>登录已失效，请重新登录。</source>
        <translation>Sua sessão expirou. Entre novamente.</translation>
    </message>
    <message>
        <source>你在网页上拒绝了这次登录。</source>
        <translation>Você recusou este login no navegador.</translation>
    </message>
    <message>
        <source>登录等待超时（确认码 10 分钟内有效），请重新点「在浏览器中登录」。</source>
        <translation>O login expirou (os códigos valem 10 minutos). Clique novamente em “Entrar pelo navegador”.</translation>
    </message>
    <message>
        <source>当前版本不支持浏览器登录。</source>
        <translation>Esta versão não permite entrar pelo navegador.</translation>
    </message>
    <message>
        <source>服务器返回了无法识别的结果，请稍后重试。</source>
        <translation>O servidor enviou uma resposta desconhecida. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>操作失败（%1）。</source>
        <translation>Algo deu errado (%1).</translation>
    </message>
    <message>
        <source>请先登录账号，再使用云空间分享。</source>
        <translation>Entre na sua conta para compartilhar pelo espaço na nuvem.</translation>
    </message>
    <message>
        <source>云空间容量已满，请先删除一些文件。</source>
        <translation>Seu espaço na nuvem está cheio. Exclua alguns arquivos primeiro.</translation>
    </message>
    <message>
        <source>文件太大，超过了单个文件的大小上限。</source>
        <translation>O arquivo ultrapassa o tamanho máximo permitido.</translation>
    </message>
    <message>
        <source>暂不支持分享这种类型的文件。</source>
        <translation>Arquivos deste tipo ainda não podem ser compartilhados.</translation>
    </message>
    <message>
        <source>无法从这个文件生成用于安全检查的截图，请换一个文件再试。</source>
        <translation>Não foi possível criar a prévia para a verificação de segurança. Tente outro arquivo.</translation>
    </message>
    <message>
        <source>这张图片没有通过自动安全检查（或已被举报），无法生成分享链接。</source>
        <translation>Esta imagem não passou na verificação de segurança automática (ou foi denunciada) e não pode ser compartilhada.</translation>
    </message>
    <message>
        <source>这张图片没有通过自动安全检查（或已被举报），无法生成分享链接。如果是误判，请联系%1。</source>
        <translation>Esta imagem não passou na verificação de segurança automática (ou foi denunciada) e não pode ser compartilhada. Se for um engano, escreva para %1.</translation>
    </message>
    <message>
        <source>这个文件正在复核中，暂时不能删除。</source>
        <translation>Este arquivo está em análise e ainda não pode ser excluído.</translation>
    </message>
    <message>
        <source>密码需要 4–64 个字符。</source>
        <translation>A senha precisa ter de 4 a 64 caracteres.</translation>
    </message>
    <message>
        <source>有效期需要在未来，且不超过 10 年。</source>
        <translation>A data de expiração precisa estar no futuro e em até 10 anos.</translation>
    </message>
    <message>
        <source>已取消上传。</source>
        <translation>Envio cancelado.</translation>
    </message>
    <message>
        <source>正在上传另一个文件，请稍后再试。</source>
        <translation>Outro arquivo está sendo enviado. Tente daqui a pouco.</translation>
    </message>
    <message>
        <source>读取文件失败，无法上传。</source>
        <translation>Não foi possível ler o arquivo, então ele não foi enviado.</translation>
    </message>
    <message>
        <source>未通过自动安全检查（或已被举报）</source>
        <translation>Não passou na verificação de segurança automática (ou foi denunciado)</translation>
    </message>
    <message>
        <source>无法生成安全检查截图</source>
        <translation>Não foi possível criar a prévia de segurança</translation>
    </message>
    <message>
        <source>文件太大</source>
        <translation>Arquivo grande demais</translation>
    </message>
    <message>
        <source>不支持这种文件类型</source>
        <translation>Tipo de arquivo não suportado</translation>
    </message>
    <message>
        <source>云空间容量已满</source>
        <translation>Espaço na nuvem cheio</translation>
    </message>
    <message>
        <source>未登录或登录已过期</source>
        <translation>Não conectado ou sessão expirada</translation>
    </message>
    <message>
        <source>网络连接失败</source>
        <translation>Falha na conexão de rede</translation>
    </message>
    <message>
        <source>没有配置在线服务。请把 DRAVIK_API_BASE 设为服务地址，再重新启动 Dravik。</source>
        <translation>Nenhum serviço on-line está configurado. Defina DRAVIK_API_BASE com o endereço do serviço e reinicie o Dravik.</translation>
    </message>
    <message>
        <source>没有配置在线服务</source>
        <translation>Nenhum serviço on-line configurado</translation>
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
        <translation>Violeta estelar</translation>
    </message>
    <message>
        <source>蜜桃</source>
        <translation>Pêssego</translation>
    </message>
    <message>
        <source>海盐</source>
        <translation>Sal marinho</translation>
    </message>
    <message>
        <source>莫兰迪</source>
        <translation>Morandi</translation>
    </message>
    <message>
        <source>落日</source>
        <translation>Poente</translation>
    </message>
    <message>
        <source>晚霞</source>
        <translation>Crepúsculo</translation>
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
        <translation>Noite violeta</translation>
    </message>
    <message>
        <source>海洋</source>
        <translation>Oceano</translation>
    </message>
    <message>
        <source>日落</source>
        <translation>Pôr do sol</translation>
    </message>
    <message>
        <source>森林</source>
        <translation>Floresta</translation>
    </message>
    <message>
        <source>赛博</source>
        <translation>Ciber</translation>
    </message>
    <message>
        <source>夜幕</source>
        <translation>Anoitecer</translation>
    </message>
    <message>
        <source>晨雾</source>
        <translation>Névoa da manhã</translation>
    </message>
    <message>
        <source>复古</source>
        <translation>Retrô</translation>
    </message>
    <message>
        <source>糖果</source>
        <translation>Bala</translation>
    </message>
    <message>
        <source>柔光点</source>
        <translation>Pontos suaves</translation>
    </message>
    <message>
        <source>流光渐变</source>
        <translation>Gradiente fluido</translation>
    </message>
    <message>
        <source>美学流体</source>
        <translation>Fluido</translation>
    </message>
    <message>
        <source>网格阵列</source>
        <translation>Grade</translation>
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
        <translation>Tamanho de quadro do GIF inválido</translation>
    </message>
    <message>
        <source>GifEncoder: 打开输出文件失败</source>
        <translation>Não foi possível abrir o arquivo GIF para gravação</translation>
    </message>
    <message>
        <source>GifEncoder: 流未初始化或帧数据为空</source>
        <translation>O codificador de GIF não foi iniciado ou o quadro está vazio</translation>
    </message>
    <message>
        <source>GifEncoder: 帧尺寸与流不一致</source>
        <translation>O tamanho de um quadro não corresponde ao GIF</translation>
    </message>
    <message>
        <source>GifEncoder: 帧量化失败</source>
        <translation>Não foi possível reduzir um quadro às cores do GIF</translation>
    </message>
    <message>
        <source>GifEncoder: 帧列表为空</source>
        <translation>Não há quadros para o GIF</translation>
    </message>
    <message>
        <source>GifEncoder: 帧尺寸不一致</source>
        <translation>Os quadros do GIF têm tamanhos diferentes</translation>
    </message>
    <message>
        <source>GifEncoder: 帧像素缓冲不足（byteLength &lt; width*height*bpp）</source>
        <translation>Um quadro do GIF tem menos pixels do que o necessário</translation>
    </message>
    <message>
        <source>GifEncoder: 写入输出文件失败</source>
        <translation>Não foi possível gravar o arquivo GIF</translation>
    </message>
</context>
<context>
    <name>HotkeyEdit</name>
    <message>
        <source>请按下新的快捷键…</source>
        <translation>Pressione o novo atalho…</translation>
    </message>
    <message>
        <source>未设置</source>
        <translation>Não definido</translation>
    </message>
</context>
<context>
    <name>LinuxAutoStart</name>
    <message>
        <source>写入自启动文件失败</source>
        <translation>Não foi possível gravar o arquivo de início automático</translation>
    </message>
</context>
<context>
    <name>LinuxCamera</name>
    <message>
        <source>摄像头无法使用：请确认已接入摄像头，并确认当前用户有权访问视频设备（video 组）</source>
        <translation>A câmera não pode ser usada. Verifique se há uma câmera conectada e se seu usuário pode usar dispositivos de vídeo (grupo “video”).</translation>
    </message>
    <message>
        <source>摄像头没有在预览</source>
        <translation>A câmera não está em prévia</translation>
    </message>
    <message>
        <source>摄像头没有录到画面</source>
        <translation>A câmera não gravou imagem</translation>
    </message>
</context>
<context>
    <name>LinuxScreenRecorder</name>
    <message>
        <source>找不到要录制的显示器</source>
        <translation>A tela a gravar não foi encontrada</translation>
    </message>
    <message>
        <source>录制区域无效</source>
        <translation>A área de gravação não é válida</translation>
    </message>
    <message>
        <source>抓取屏幕失败</source>
        <translation>Não foi possível capturar a tela</translation>
    </message>
    <message>
        <source>录制区域太小</source>
        <translation>A área de gravação é pequena demais</translation>
    </message>
    <message>
        <source>无法录制麦克风：%1</source>
        <translation>Não é possível gravar o microfone: %1</translation>
    </message>
    <message>
        <source>写入视频失败</source>
        <translation>Não foi possível gravar o vídeo</translation>
    </message>
    <message>
        <source>这次录制没有系统声音：%1。请确认声音服务（PulseAudio）在运行，并有播放设备。</source>
        <translation>Esta gravação não tem som do sistema: %1. Verifique se o servidor de som (PulseAudio) está em execução e tem um dispositivo de reprodução.</translation>
    </message>
</context>
<context>
    <name>LongCaptureLoss</name>
    <message>
        <source>长截图可能不完整</source>
        <translation>Captura talvez incompleta</translation>
    </message>
    <message>
        <source>有些行未能拼接，在图中灰色条带处缺失。请放慢滚动，重新截图。</source>
        <translation>Algumas linhas não puderam ser unidas; faltam na faixa cinza. Role mais devagar e capture de novo.</translation>
    </message>
    <message>
        <source>有些行位置不确定，可能缺失或重复。请放慢滚动，重新截图。</source>
        <translation>Linhas sem posição certa: podem faltar ou se repetir. Role mais devagar e capture de novo.</translation>
    </message>
</context>
<context>
    <name>LongCaptureStitcher</name>
    <message>
        <source>长截图占用的内存已达到上限，之后滚动的内容没有拼入</source>
        <translation>A captura com rolagem atingiu o limite de memória; o conteúdo rolado depois não foi incluído</translation>
    </message>
    <message>
        <source>长截图已达到 %1 像素高的上限，之后滚动的内容没有拼入</source>
        <translation>A captura com rolagem atingiu a altura máxima de %1 pixels; o conteúdo rolado depois não foi incluído</translation>
    </message>
    <message>
        <source>内存不足，长截图无法完成拼接</source>
        <translation>Memória insuficiente para concluir a captura com rolagem</translation>
    </message>
    <message>
        <source>屏幕分辨率已改变，之后滚动的内容没有拼入</source>
        <translation>A resolução da tela mudou; o conteúdo rolado depois não foi incluído</translation>
    </message>
    <message>
        <source>部分内容未能拼入，长截图可能不完整；请放慢滚动后重新截图</source>
        <translation>Algumas linhas não puderam ser unidas; a captura pode estar incompleta. Role mais devagar e capture de novo</translation>
    </message>
</context>
<context>
    <name>OcrEngine</name>
    <message>
        <source>本版本不含文字识别组件：运行 scripts/fetch_ocr_models.sh 安装模型，或将模型放入 %1</source>
        <translation>Esta compilação não inclui o reconhecimento de texto. Execute scripts/fetch_ocr_models.sh para instalar os modelos ou coloque-os em %1</translation>
    </message>
    <message>
        <source>缺少 OCR 模型文件：%1（运行 scripts/fetch_ocr_models.sh）</source>
        <translation>Falta um arquivo de modelo de reconhecimento de texto: %1 (execute scripts/fetch_ocr_models.sh)</translation>
    </message>
    <message>
        <source>无法读取 %1</source>
        <translation>Não é possível ler %1</translation>
    </message>
    <message>
        <source>rec 字典为空：%1</source>
        <translation>O dicionário de reconhecimento está vazio: %1</translation>
    </message>
    <message>
        <source>加载 OCR 模型失败：%1</source>
        <translation>Não foi possível carregar os modelos de reconhecimento de texto: %1</translation>
    </message>
    <message>
        <source>引擎未就绪</source>
        <translation>O reconhecimento de texto não está pronto</translation>
    </message>
    <message>
        <source>图像太小</source>
        <translation>A imagem é pequena demais</translation>
    </message>
    <message>
        <source>内存不足，无法转换图像</source>
        <translation>Memória insuficiente para converter a imagem</translation>
    </message>
    <message>
        <source>找不到 OCR 模型（运行 scripts/fetch_ocr_models.sh 下载到 models/ocr/）</source>
        <translation>Modelos de reconhecimento de texto não encontrados (execute scripts/fetch_ocr_models.sh para baixá-los em models/ocr/)</translation>
    </message>
    <message>
        <source>加载 OCR 模型失败</source>
        <translation>Não foi possível carregar os modelos de reconhecimento de texto</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>%1失败（%2）</source>
        <translation>Falha ao %1 (%2)</translation>
    </message>
    <message>
        <source>打开系统声音</source>
        <translation>abrir o som do sistema</translation>
    </message>
    <message>
        <source>打开麦克风</source>
        <translation>abrir o microfone</translation>
    </message>
    <message>
        <source>没有可用的播放设备</source>
        <translation>Nenhum dispositivo de reprodução disponível</translation>
    </message>
    <message>
        <source>没有可用的麦克风</source>
        <translation>Nenhum microfone disponível</translation>
    </message>
    <message>
        <source>没有音频片段</source>
        <translation>Nenhum trecho de áudio</translation>
    </message>
    <message>
        <source>没有可用的音轨</source>
        <translation>Nenhuma faixa de áudio utilizável</translation>
    </message>
    <message>
        <source>没有这条音轨</source>
        <translation>Essa faixa de áudio não existe</translation>
    </message>
    <message>
        <source>FFmpeg：%1失败（%2）</source>
        <translation>FFmpeg: falha ao %1 (%2)</translation>
    </message>
    <message>
        <source>设置解码输出格式</source>
        <translation>definir o formato de saída do decodificador</translation>
    </message>
    <message>
        <source>读不到视频画面</source>
        <translation>Nenhuma imagem pôde ser lida do vídeo</translation>
    </message>
    <message>
        <source>无法定位到起点</source>
        <translation>Não foi possível ir para o início</translation>
    </message>
    <message>
        <source>读不到第一帧</source>
        <translation>Não foi possível ler o primeiro quadro</translation>
    </message>
    <message>
        <source>视频尺寸无效</source>
        <translation>Tamanho de vídeo inválido</translation>
    </message>
    <message>
        <source>创建写入器</source>
        <translation>criar o codificador</translation>
    </message>
    <message>
        <source>添加视频流</source>
        <translation>adicionar o fluxo de vídeo</translation>
    </message>
    <message>
        <source>设置输入格式</source>
        <translation>definir o formato de entrada</translation>
    </message>
    <message>
        <source>开始写入</source>
        <translation>começar a gravar</translation>
    </message>
    <message>
        <source>写入器没有打开</source>
        <translation>O codificador não está aberto</translation>
    </message>
    <message>
        <source>收尾</source>
        <translation>finalizar o arquivo</translation>
    </message>
    <message>
        <source>没有要写入的片段</source>
        <translation>Nada para gravar</translation>
    </message>
    <message>
        <source>写入视频失败</source>
        <translation>Não foi possível gravar o vídeo</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>abrir o arquivo</translation>
    </message>
    <message>
        <source>读取流信息</source>
        <translation>ler as informações do fluxo</translation>
    </message>
    <message>
        <source>查找视频流</source>
        <translation>procurar o fluxo de vídeo</translation>
    </message>
    <message>
        <source>创建输出</source>
        <translation>criar a saída</translation>
    </message>
    <message>
        <source>添加音频流</source>
        <translation>adicionar o fluxo de áudio</translation>
    </message>
    <message>
        <source>无法混合音轨</source>
        <translation>Não foi possível mixar as faixas de áudio</translation>
    </message>
    <message>
        <source>创建文件</source>
        <translation>criar o arquivo</translation>
    </message>
    <message>
        <source>定位</source>
        <translation>posicionar</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>ler</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>gravar</translation>
    </message>
    <message>
        <source>编码音频</source>
        <translation>codificar o áudio</translation>
    </message>
    <message>
        <source>读取视频</source>
        <translation>ler o vídeo</translation>
    </message>
    <message>
        <source>完成写入</source>
        <translation>finalizar o arquivo</translation>
    </message>
    <message>
        <source>原画直存只能保存一段连续的范围</source>
        <translation>O fluxo original só pode ser salvo para um trecho contínuo</translation>
    </message>
    <message>
        <source>无法载入媒体组件（FFmpeg），请重新安装 Dravik</source>
        <translation>Não foi possível carregar o componente de mídia (FFmpeg). Reinstale o Dravik.</translation>
    </message>
    <message>
        <source>找不到文件「%1」：它可能已被移动或删除。</source>
        <translation>Não foi possível encontrar o arquivo “%1”: ele pode ter sido movido ou excluído.</translation>
    </message>
    <message>
        <source>没有读取文件「%1」的权限。</source>
        <translation>Você não tem permissão para ler o arquivo “%1”.</translation>
    </message>
    <message>
        <source>「%1」是文件夹，不是视频文件。</source>
        <translation>“%1” é uma pasta, não um arquivo de vídeo.</translation>
    </message>
    <message>
        <source>视频文件「%1」不完整或已损坏，读不出它的格式：录制被中断、复制或下载没有完成的文件常会这样。如果还有原文件，请重新复制一份再打开。</source>
        <translation>O arquivo de vídeo “%1” está incompleto ou danificado e o formato dele não pode ser lido. Isso costuma acontecer quando uma gravação foi interrompida ou uma cópia ou download não terminou. Se ainda tiver o original, copie-o de novo e abra a nova cópia.</translation>
    </message>
    <message>
        <source>「%1」里没有视频画面（可能只有声音）：请选择一个视频文件。</source>
        <translation>“%1” não tem imagem de vídeo (talvez só som). Escolha um arquivo de vídeo.</translation>
    </message>
    <message>
        <source>不支持这个视频的编码格式（%1）：请先用其他程序把它转成 H.264 编码的 MP4，再打开。</source>
        <translation>O codec deste vídeo (%1) não é suportado. Converta-o primeiro para MP4 H.264 com outro programa e abra esse arquivo.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>图像缺失</source>
        <translation>Imagem ausente</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>已贴图</source>
        <translation>Fixada</translation>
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
        <translation>Compartilhada</translation>
    </message>
    <message>
        <source>录屏</source>
        <translation>Gravação de tela</translation>
    </message>
    <message>
        <source>录制指南</source>
        <translation>Gravar guia</translation>
    </message>
    <message>
        <source>已导出</source>
        <translation>Exportada</translation>
    </message>
    <message>
        <source>未完成</source>
        <translation>Inacabada</translation>
    </message>
    <message>
        <source>点击移除标签「%1」</source>
        <translation>Clique para remover a etiqueta “%1”</translation>
    </message>
    <message>
        <source>噪点</source>
        <translation>Ruído</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>格宽</source>
        <translation>Largura da célula</translation>
    </message>
    <message>
        <source>格高</source>
        <translation>Altura da célula</translation>
    </message>
    <message>
        <source>振幅</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Arredondamento</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>画布旋转</source>
        <translation>Rotação da tela</translation>
    </message>
    <message>
        <source>单元旋转</source>
        <translation>Rotação das células</translation>
    </message>
    <message>
        <source>波动</source>
        <translation>Ondulação</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>把当前颜色加进色板</source>
        <translation>Adicionar a cor atual à paleta</translation>
    </message>
    <message>
        <source>左：原来的颜色&#x3000;右：现在的颜色</source>
        <translation>Esquerda: cor anterior   Direita: cor atual</translation>
    </message>
    <message>
        <source>取色：点一下，再点画面上任意位置吸取颜色（Esc 取消）</source>
        <translation>Conta-gotas: clique aqui e depois em qualquer ponto da tela (Esc cancela)</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>指南</source>
        <translation>Guias</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>今天</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>近三天</source>
        <translation>Últimos 3 dias</translation>
    </message>
    <message>
        <source>近 7 天</source>
        <translation>Últimos 7 dias</translation>
    </message>
    <message>
        <source>以上</source>
        <translation>Mais antigas</translation>
    </message>
    <message>
        <source>自定义颜色</source>
        <translation>Cor personalizada</translation>
    </message>
    <message>
        <source>原色</source>
        <translation>Cor original</translation>
    </message>
    <message numerus="yes">
        <source>%n 步</source>
        <translation>
            <numerusform>%n passo</numerusform>
            <numerusform>%n passos</numerusform>
        </translation>
    </message>
    <message>
        <source>导出 HTML</source>
        <translation>Exportar HTML</translation>
    </message>
    <message>
        <source>HTML 文档 (*.html)</source>
        <translation>Documento HTML (*.html)</translation>
    </message>
    <message>
        <source>导出 PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>PDF 文档 (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>导出 Markdown</source>
        <translation>Exportar Markdown</translation>
    </message>
    <message>
        <source>Markdown 文档 (*.md)</source>
        <translation>Documento Markdown (*.md)</translation>
    </message>
    <message>
        <source>导出 Word</source>
        <translation>Exportar Word</translation>
    </message>
    <message>
        <source>Word 文档 (*.docx)</source>
        <translation>Documento do Word (*.docx)</translation>
    </message>
    <message>
        <source>导出 PowerPoint</source>
        <translation>Exportar PowerPoint</translation>
    </message>
    <message>
        <source>PowerPoint 演示文稿 (*.pptx)</source>
        <translation>Apresentação do PowerPoint (*.pptx)</translation>
    </message>
    <message>
        <source>导出 SCORM 课件包</source>
        <translation>Exportar pacote SCORM</translation>
    </message>
    <message>
        <source>SCORM 1.2 课件包 (*.zip)</source>
        <translation>Pacote SCORM 1.2 (*.zip)</translation>
    </message>
    <message>
        <source>导出 JSON</source>
        <translation>Exportar JSON</translation>
    </message>
    <message>
        <source>JSON 文件 (*.json)</source>
        <translation>Arquivo JSON (*.json)</translation>
    </message>
</context>
<context>
    <name>QStyledItemDelegate</name>
    <message>
        <source>（未命名）</source>
        <translation>(Sem título)</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>适应窗口</source>
        <translation>Ajustar à janela</translation>
    </message>
    <message>
        <source>原始大小（100%）</source>
        <translation>Tamanho real (100%)</translation>
    </message>
</context>
<context>
    <name>SaveService</name>
    <message>
        <source>没有可保存的图片</source>
        <translation>Nenhuma imagem para salvar</translation>
    </message>
    <message>
        <source>未指定保存目录</source>
        <translation>Nenhuma pasta de destino indicada</translation>
    </message>
    <message>
        <source>无法创建目录：%1</source>
        <translation>Não é possível criar a pasta: %1</translation>
    </message>
    <message>
        <source>写入文件失败：%1</source>
        <translation>Não foi possível gravar o arquivo: %1</translation>
    </message>
    <message>
        <source>磁盘已满。请腾出空间，或在设置的「保存」页换一个保存位置。</source>
        <translation>O disco está cheio. Libere espaço ou escolha outro local na página “Salvar” das configurações.</translation>
    </message>
    <message>
        <source>没有写入这个文件夹的权限。请在设置的「保存」页换一个保存位置。</source>
        <translation>Você não tem permissão para gravar nesta pasta. Escolha outro local na página “Salvar” das configurações.</translation>
    </message>
    <message>
        <source>这个文件夹在只读的磁盘上。请在设置的「保存」页换一个保存位置。</source>
        <translation>Esta pasta está em um disco somente leitura. Escolha outro local na página “Salvar” das configurações.</translation>
    </message>
    <message>
        <source>文件超过了系统允许的大小。</source>
        <translation>O arquivo é maior do que o sistema permite.</translation>
    </message>
    <message>
        <source>写入文件失败：%1
%2</source>
        <translation>Não foi possível gravar o arquivo: %1
%2</translation>
    </message>
</context>
<context>
    <name>ShareSettingsDialog</name>
    <message>
        <source>永不过期</source>
        <translation>Nunca expira</translation>
    </message>
    <message>
        <source>%1 到期</source>
        <translation>Expira em %1</translation>
    </message>
    <message>
        <source>已于 %1 过期</source>
        <translation>Expirou em %1</translation>
    </message>
</context>
<context>
    <name>StepExport</name>
    <message>
        <source>无法创建图片目录：%1</source>
        <translation>Não é possível criar a pasta de imagens: %1</translation>
    </message>
    <message>
        <source>无法写入图片：%1</source>
        <translation>Não é possível gravar a imagem: %1</translation>
    </message>
    <message>
        <source>无法生成 PDF</source>
        <translation>Não foi possível criar o PDF</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Observação</translation>
    </message>
    <message>
        <source>zh-CN</source>
        <translation>pt-BR</translation>
    </message>
    <message numerus="yes">
        <source>共 %n 步</source>
        <translation>
            <numerusform>%n passo</numerusform>
            <numerusform>%n passos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StepTitle</name>
    <message>
        <source>按钮</source>
        <translation>botão</translation>
    </message>
    <message>
        <source>下拉菜单</source>
        <translation>menu suspenso</translation>
    </message>
    <message>
        <source>菜单项</source>
        <translation>item de menu</translation>
    </message>
    <message>
        <source>菜单</source>
        <translation>menu</translation>
    </message>
    <message>
        <source>单选按钮</source>
        <translation>botão de opção</translation>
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
        <translation>aba</translation>
    </message>
    <message>
        <source>列表项</source>
        <translation>item da lista</translation>
    </message>
    <message>
        <source>按下按键</source>
        <translation>Pressionar uma tecla</translation>
    </message>
    <message>
        <source>按下 %1</source>
        <translation>Pressionar %1</translation>
    </message>
    <message>
        <source>在 %1 中按下 %2</source>
        <translation>Pressionar %2 em %1</translation>
    </message>
    <message>
        <source>双击</source>
        <translation>Clicar duas vezes</translation>
    </message>
    <message>
        <source>右键点击</source>
        <translation>Clicar com o botão direito</translation>
    </message>
    <message>
        <source>点击</source>
        <translation>Clicar</translation>
    </message>
    <message>
        <source>在 %1 中双击</source>
        <translation>Clicar duas vezes em %1</translation>
    </message>
    <message>
        <source>在 %1 中右键点击</source>
        <translation>Clicar com o botão direito em %1</translation>
    </message>
    <message>
        <source>在 %1 中点击</source>
        <translation>Clicar em %1</translation>
    </message>
    <message>
        <source>双击「%1」</source>
        <translation>Clicar duas vezes em “%1”</translation>
    </message>
    <message>
        <source>双击「%1」%2</source>
        <translation>Clicar duas vezes no %2 “%1”</translation>
    </message>
    <message>
        <source>右键点击「%1」</source>
        <translation>Clicar com o botão direito em “%1”</translation>
    </message>
    <message>
        <source>右键点击「%1」%2</source>
        <translation>Clicar com o botão direito no %2 “%1”</translation>
    </message>
    <message>
        <source>点击「%1」</source>
        <translation>Clicar em “%1”</translation>
    </message>
    <message>
        <source>点击「%1」%2</source>
        <translation>Clicar no %2 “%1”</translation>
    </message>
    <message>
        <source>如何使用 %1</source>
        <translation>Como usar %1</translation>
    </message>
    <message>
        <source>操作指南 %1</source>
        <translation>Guia passo a passo %1</translation>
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
        <translation>Voltar à atual</translation>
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
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>ZipWriter</name>
    <message>
        <source>有文件在打包时发生了变化，请稍后重试</source>
        <translation>Um arquivo mudou enquanto era empacotado. Tente novamente em instantes.</translation>
    </message>
</context>
<context>
    <name>dravik::AppController</name>
    <message>
        <source>截图失败</source>
        <translation>Falha na captura</translation>
    </message>
    <message>
        <source>保存失败：%1</source>
        <translation>Não foi possível salvar: %1</translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation>Não foi possível alterar a configuração</translation>
    </message>
    <message>
        <source>链接已更新</source>
        <translation>Link atualizado</translation>
    </message>
    <message>
        <source> · 已设置密码</source>
        <translation> · com senha</translation>
    </message>
    <message>
        <source> · 无密码</source>
        <translation> · sem senha</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>Algo deu errado</translation>
    </message>
    <message>
        <source>链接已失效</source>
        <translation>Link desativado</translation>
    </message>
    <message>
        <source>访客将无法再打开，云端文件仍保留</source>
        <translation>Os visitantes não poderão mais abri-lo; o arquivo continua no seu espaço na nuvem</translation>
    </message>
    <message>
        <source>Dravik · 上传完成</source>
        <translation>Dravik · Envio concluído</translation>
    </message>
    <message>
        <source>Dravik · 正在上传 %1%</source>
        <translation>Dravik · Enviando %1%</translation>
    </message>
    <message>
        <source>正在上传…</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <source>上传完成</source>
        <translation>Envio concluído</translation>
    </message>
    <message>
        <source>Dravik 录屏 %1.%2</source>
        <translation>Gravação do Dravik %1.%2</translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation>Falha no envio</translation>
    </message>
    <message>
        <source>选择要编辑的图片</source>
        <translation>Escolha uma imagem para editar</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</source>
        <translation>Imagens (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Não foi possível abrir</translation>
    </message>
    <message>
        <source>无法读取图片：%1</source>
        <translation>Não é possível ler a imagem: %1</translation>
    </message>
    <message>
        <source>截图历史</source>
        <translation>Histórico de capturas</translation>
    </message>
    <message>
        <source>图像文件已不存在，已从历史中移除这条记录</source>
        <translation>O arquivo de imagem não existe mais; o item foi removido do histórico</translation>
    </message>
    <message>
        <source>该历史记录的图像文件缺失</source>
        <translation>O arquivo de imagem deste item está ausente</translation>
    </message>
    <message>
        <source>与「%1」冲突</source>
        <translation>Conflita com “%1”</translation>
    </message>
    <message>
        <source>Dravik 快捷键注册失败</source>
        <translation>O Dravik não conseguiu registrar os atalhos</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Fixar</translation>
    </message>
    <message>
        <source>剪贴板里没有可贴的内容</source>
        <translation>Não há nada para fixar na área de transferência</translation>
    </message>
    <message>
        <source>录屏失败</source>
        <translation>Falha na gravação de tela</translation>
    </message>
    <message>
        <source>摄像头不可用</source>
        <translation>Câmera indisponível</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>Salvar captura</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg)</source>
        <translation>Imagens (*.png *.jpg)</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>O arquivo já existe</translation>
    </message>
    <message>
        <source>“%1”已存在，要替换它吗？</source>
        <translation>“%1” já existe. Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation>Salvar como…</translation>
    </message>
    <message>
        <source>放弃</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Não foi possível salvar</translation>
    </message>
    <message>
        <source>换个位置保存这张截图？</source>
        <translation>Salvar esta captura em outro lugar?</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>录制指南</source>
        <translation>Gravar guia</translation>
    </message>
    <message>
        <source>请先结束当前的截图或录屏。</source>
        <translation>Termine primeiro a captura ou gravação atual.</translation>
    </message>
    <message>
        <source>操作指南已保存，可在托盘「最近的指南」里打开。</source>
        <translation>Guia salvo. Abra-o em “Guias recentes” no menu da bandeja.</translation>
    </message>
    <message>
        <source>操作指南</source>
        <translation>Guia passo a passo</translation>
    </message>
    <message>
        <source>无法打开操作指南：%1</source>
        <translation>Não é possível abrir o guia: %1</translation>
    </message>
    <message>
        <source>整个屏幕</source>
        <translation>Tela inteira</translation>
    </message>
    <message>
        <source>选择区域…</source>
        <translation>Selecionar área…</translation>
    </message>
    <message>
        <source>只记录某个应用：</source>
        <translation>Gravar só um aplicativo:</translation>
    </message>
    <message>
        <source>还没有操作指南</source>
        <translation>Ainda não há guias</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>长截图</source>
        <translation>Captura com rolagem</translation>
    </message>
    <message>
        <source>文字识别</source>
        <translation>Reconhecimento de texto</translation>
    </message>
    <message>
        <source>停止录屏</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>录屏</source>
        <translation>Gravação de tela</translation>
    </message>
    <message>
        <source>指南录制范围</source>
        <translation>Área do guia</translation>
    </message>
    <message>
        <source>贴图剪贴板</source>
        <translation>Fixar área de transferência</translation>
    </message>
    <message>
        <source>关闭所有贴图</source>
        <translation>Fechar todas as fixações</translation>
    </message>
    <message>
        <source>取消贴图点击穿透</source>
        <translation>Parar de deixar os cliques passarem</translation>
    </message>
    <message>
        <source>截图历史…</source>
        <translation>Histórico de capturas…</translation>
    </message>
    <message>
        <source>图片编辑…</source>
        <translation>Editor de imagens…</translation>
    </message>
    <message>
        <source>打开录像…</source>
        <translation>Abrir gravação…</translation>
    </message>
    <message>
        <source>最近的指南</source>
        <translation>Guias recentes</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>使用指南…</source>
        <translation>Guia do usuário…</translation>
    </message>
    <message>
        <source>发送反馈…</source>
        <translation>Enviar comentários…</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>Verificar atualizações…</translation>
    </message>
    <message>
        <source>退出 Dravik</source>
        <translation>Sair do Dravik</translation>
    </message>
    <message>
        <source>图片编辑</source>
        <translation>Editor de imagens</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n 个文件上传完成</source>
        <translation>
            <numerusform>%n arquivo enviado</numerusform>
            <numerusform>%n arquivos enviados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 条链接已复制</source>
        <translation>
            <numerusform>%n link copiado</numerusform>
            <numerusform>%n links copiados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1（%n 步）</source>
        <translation>
            <numerusform>%1 (%n passo)</numerusform>
            <numerusform>%1 (%n passos)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>停止录制指南（%n 步）</source>
        <translation>
            <numerusform>Parar guia (%n passo)</numerusform>
            <numerusform>Parar guia (%n passos)</numerusform>
        </translation>
    </message>
    <message>
        <source>打开系统设置</source>
        <translation>Abrir configurações do sistema</translation>
    </message>
    <message>
        <source>稍后</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>需要屏幕录制权限</source>
        <translation>Permissão de gravação de tela necessária</translation>
    </message>
    <message>
        <source>Dravik 需要「屏幕录制」权限才能截图。</source>
        <translation>O Dravik precisa de permissão para gravar a tela e fazer capturas.</translation>
    </message>
    <message>
        <source>请在桌面的 设置 → 隐私 → 屏幕共享 中允许 Dravik 录制屏幕，然后重新触发截图（部分桌面需要重新登录）。</source>
        <translation>Permita que o Dravik grave a tela em Configurações → Privacidade → Compartilhamento de tela do seu ambiente e capture de novo (alguns ambientes pedem para entrar novamente).</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Não foi possível excluir</translation>
    </message>
    <message>
        <source>已从云端删除</source>
        <translation>Excluído da nuvem</translation>
    </message>
    <message>
        <source>链接已失效，本机历史记录仍保留</source>
        <translation>Link desativado; o item continua no histórico deste computador</translation>
    </message>
    <message>
        <source>重命名失败</source>
        <translation>Não foi possível renomear</translation>
    </message>
    <message>
        <source>已重命名</source>
        <translation>Renomeado</translation>
    </message>
    <message>
        <source>「%1」未通过自动安全检查，链接已失效。</source>
        <translation>“%1” não passou na verificação de segurança automática; o link foi desativado.</translation>
    </message>
    <message>
        <source>%1 个文件未通过自动安全检查，链接已失效。</source>
        <translation>%1 arquivos não passaram na verificação de segurança automática; os links foram desativados.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>分享链接已被下架</source>
        <translation>Link de compartilhamento removido</translation>
    </message>
    <message>
        <source>导出完成</source>
        <translation>Exportação concluída</translation>
    </message>
    <message>
        <source>无法打开录像</source>
        <translation>Não é possível abrir a gravação</translation>
    </message>
    <message>
        <source>打开录像</source>
        <translation>Abrir gravação</translation>
    </message>
    <message>
        <source>Dravik 录制 / 视频 (*.dravik *.mp4 *.mov)</source>
        <translation>Gravações do Dravik / vídeos (*.dravik *.mp4 *.mov)</translation>
    </message>
    <message>
        <source>分享失败</source>
        <translation>Falha ao compartilhar</translation>
    </message>
    <message numerus="yes">
        <source>上次录屏意外中断，已恢复 %n 段录像（最后约一秒可能缺失），可在截图历史中打开；文件在 %1</source>
        <translation>
            <numerusform>A última gravação foi interrompida; %n gravação foi recuperada (o último segundo pode estar faltando). Abra-a pelo histórico; o arquivo está em %1</numerusform>
            <numerusform>A última gravação foi interrompida; %n gravações foram recuperadas (o último segundo pode estar faltando). Abra-as pelo histórico; os arquivos estão em %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>上次录屏意外中断，已恢复 %n 段录像（最后约一秒可能缺失），文件在 %1</source>
        <translation>
            <numerusform>A última gravação foi interrompida; %n gravação foi recuperada (o último segundo pode estar faltando). O arquivo está em %1</numerusform>
            <numerusform>A última gravação foi interrompida; %n gravações foram recuperadas (o último segundo pode estar faltando). Os arquivos estão em %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 段中断的录屏没有可用的画面，已删除。</source>
        <translation>
            <numerusform>%n gravação interrompida não tinha vídeo utilizável e foi removida.</numerusform>
            <numerusform>%n gravações interrompidas não tinham vídeo utilizável e foram removidas.</numerusform>
        </translation>
    </message>
    <message>
        <source>上次导出没有完成，未保存：%1。未完成的临时文件已删除，请重新导出。</source>
        <translation>A última exportação não terminou e não foi salva: %1. Os arquivos temporários incompletos foram removidos; exporte novamente.</translation>
    </message>
    <message>
        <source>已恢复上次中断的工作</source>
        <translation>Trabalho interrompido recuperado</translation>
    </message>
    <message>
        <source>%1 不可用</source>
        <translation>%1 não funciona</translation>
    </message>
    <message>
        <source>%1
在「设置 › 快捷键」中换一个组合；被其他程序占用的组合在那个程序放开后自动恢复。</source>
        <translation>%1
Escolha outra combinação em Configurações › Atalhos. Uma combinação ocupada por outro programa volta a funcionar sozinha assim que esse programa a liberar.</translation>
    </message>
    <message>
        <source>录制的部分内容无法读取</source>
        <translation>Não foi possível ler parte da gravação</translation>
    </message>
    <message>
        <source>正在生成 PDF…</source>
        <translation>Criando o PDF…</translation>
    </message>
    <message>
        <source>未能写入剪贴板，请点“复制链接”重试</source>
        <translation>Não copiado: clique em “Copiar link” de novo</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Não copiado</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>Não foi possível gravar na área de transferência. Tente de novo</translation>
    </message>
    <message>
        <source>上次把录屏转成 GIF 时程序意外退出，GIF 没有保存下来。录像本身是完整的，已放进截图历史：在那里打开它，用「导出为 GIF 动图…」重新生成。文件在 %1</source>
        <translation>O Dravik fechou inesperadamente enquanto convertia a última gravação de tela em GIF, por isso o GIF não foi salvo. A gravação em si está completa e está no histórico de capturas: abra-a lá e escolha “Exportar como GIF…” para criar o GIF novamente. O arquivo é %1</translation>
    </message>
    <message>
        <source>上次把录屏转成 GIF 时程序意外退出，GIF 没有保存下来。录像本身是完整的，文件在 %1：用托盘菜单的「打开录像…」打开它，再用「导出为 GIF 动图…」重新生成。</source>
        <translation>O Dravik fechou inesperadamente enquanto convertia a última gravação de tela em GIF, por isso o GIF não foi salvo. A gravação em si está completa; o arquivo é %1. Abra-a com “Abrir gravação…” no menu da bandeja do sistema e escolha “Exportar como GIF…” para criar o GIF novamente.</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>Não é possível abrir o arquivo</translation>
    </message>
    <message>
        <source>这是一个文件夹。Dravik 只能打开图片和录像（.dravik、.mp4、.mov）。</source>
        <translation>Isto é uma pasta. O Dravik só abre imagens e gravações (.dravik, .mp4, .mov).</translation>
    </message>
    <message>
        <source>这不是普通文件。Dravik 只能打开图片和录像（.dravik、.mp4、.mov）。</source>
        <translation>Isto não é um arquivo comum. O Dravik só abre imagens e gravações (.dravik, .mp4, .mov).</translation>
    </message>
    <message>
        <source>已保存到 %1</source>
        <translation>Salvo em %1</translation>
    </message>
</context>
<context>
    <name>dravik::ImageLoad</name>
    <message>
        <source>图片太大，无法打开（%1 × %2）</source>
        <translation>Esta imagem é grande demais para abrir (%1 × %2)</translation>
    </message>
    <message>
        <source>无法读取此文件：文件不存在或无权访问</source>
        <translation>Não é possível ler este arquivo: ele não existe ou você não tem acesso</translation>
    </message>
    <message>
        <source>无法读取此文件：不是图片</source>
        <translation>Não é possível ler este arquivo: não é uma imagem</translation>
    </message>
    <message>
        <source>无法读取此图片：文件已损坏或不完整</source>
        <translation>Não é possível ler esta imagem: o arquivo está danificado ou incompleto</translation>
    </message>
    <message>
        <source>无法打开图片</source>
        <translation>Não é possível abrir a imagem</translation>
    </message>
    <message>
        <source>剪贴板里没有图片</source>
        <translation>Não há nenhuma imagem na área de transferência</translation>
    </message>
</context>
<context>
    <name>dravik::RecordController</name>
    <message>
        <source>摄像头无法录制：%1</source>
        <translation>A câmera não consegue gravar: %1</translation>
    </message>
    <message>
        <source>未授予输入监控权限：本次录制不会记录鼠标 / 按键。请允许 Dravik 读取键盘和鼠标事件后重新录制。</source>
        <translation>O monitoramento de entrada não foi permitido, então esta gravação não mostrará o mouse nem as teclas. Permita que o Dravik leia os eventos de teclado e mouse e grave novamente.</translation>
    </message>
    <message>
        <source>录制失败</source>
        <translation>Falha na gravação</translation>
    </message>
    <message>
        <source>没有找到可用的麦克风：请接入麦克风，并在声音设置里选择它作为输入设备</source>
        <translation>Nenhum microfone utilizável encontrado. Conecte um e escolha-o como entrada nas configurações de som.</translation>
    </message>
    <message>
        <source>保存 GIF</source>
        <translation>Salvar GIF</translation>
    </message>
    <message>
        <source>保存录像</source>
        <translation>Salvar gravação</translation>
    </message>
    <message>
        <source>GIF 动图 (*.gif)</source>
        <translation>Animação GIF (*.gif)</translation>
    </message>
    <message>
        <source>MP4 视频 (*.mp4)</source>
        <translation>Vídeo MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>无法写入：%1</source>
        <translation>Não é possível gravar: %1</translation>
    </message>
    <message>
        <source>正在合成 GIF…</source>
        <translation>Criando o GIF…</translation>
    </message>
    <message>
        <source>GIF 合成失败：%1</source>
        <translation>Não foi possível criar o GIF: %1</translation>
    </message>
    <message>
        <source>这次录制没有麦克风声音：没有找到可用的麦克风。请接入麦克风，并在声音设置里把它选为输入设备。</source>
        <translation>Esta gravação não tem som do microfone: nenhum microfone disponível foi encontrado. Conecte um e escolha-o como dispositivo de entrada nas configurações de som.</translation>
    </message>
    <message>
        <source>摄像头不可用</source>
        <translation>Câmera indisponível</translation>
    </message>
    <message>
        <source>录制声音</source>
        <translation>Áudio da gravação</translation>
    </message>
    <message>
        <source>录屏权限</source>
        <translation>Permissão de gravação de tela</translation>
    </message>
</context>
<context>
    <name>dravik::StepRecordController</name>
    <message>
        <source>录制指南需要「输入监控」权限来记录点击：请在 系统设置 → 隐私与安全性 → 输入监控 里勾选 Dravik，然后重试。</source>
        <translation>Os guias passo a passo precisam de permissão para monitorar a entrada e gravar os cliques. Conceda-a ao Dravik e tente novamente.</translation>
    </message>
    <message>
        <source>无法创建操作指南目录</source>
        <translation>Não é possível criar a pasta do guia</translation>
    </message>
    <message>
        <source>整个屏幕</source>
        <translation>Tela inteira</translation>
    </message>
    <message>
        <source>选区 %1×%2</source>
        <translation>Seleção %1×%2</translation>
    </message>
    <message>
        <source>无法开始取帧（需要「屏幕录制」权限）</source>
        <translation>Não é possível capturar quadros (é necessária a permissão de gravação de tela)</translation>
    </message>
    <message>
        <source>无法监听鼠标点击</source>
        <translation>Não é possível detectar os cliques do mouse</translation>
    </message>
    <message>
        <source>无法保存第 %1 步的截图：%2</source>
        <translation>Não é possível salvar a captura do passo %1: %2</translation>
    </message>
    <message>
        <source>无法保存操作指南，已录制的截图保留在：%1</source>
        <translation>Não é possível salvar o guia; as capturas gravadas continuam em %1</translation>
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
        <translation>Lado a lado</translation>
    </message>
    <message>
        <source>右下角</source>
        <translation>Inferior direito</translation>
    </message>
    <message>
        <source>左下角</source>
        <translation>Inferior esquerdo</translation>
    </message>
    <message>
        <source>右上角</source>
        <translation>Superior direito</translation>
    </message>
    <message>
        <source>左上角</source>
        <translation>Superior esquerdo</translation>
    </message>
    <message>
        <source>顶部居中</source>
        <translation>Superior central</translation>
    </message>
    <message>
        <source>底部居中</source>
        <translation>Inferior central</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>年月日</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>时分秒</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Dia</translation>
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
        <translation>AM/PM</translation>
    </message>
</context>
<context>
    <name>dravik::platform::LinuxGlobalHotkey</name>
    <message>
        <source>按键组合无效</source>
        <translation>Combinação de teclas inválida</translation>
    </message>
    <message>
        <source>不支持的按键</source>
        <translation>Tecla não suportada</translation>
    </message>
    <message>
        <source>无法安装键盘钩子（错误码 %1）</source>
        <translation>Não foi possível instalar o gancho de teclado (erro %1)</translation>
    </message>
    <message>
        <source>该组合键已被其他程序占用</source>
        <translation>Outro programa já usa esta combinação</translation>
    </message>
</context>
<context>
    <name>dravik::platform::LinuxInputMonitor</name>
    <message>
        <source>无法安装键鼠监听</source>
        <translation>Não é possível monitorar o teclado e o mouse</translation>
    </message>
</context>
<context>
    <name>dravik::platform::LinuxScreenCapturer</name>
    <message>
        <source>抓取屏幕失败：%1</source>
        <translation>Não foi possível capturar a tela: %1</translation>
    </message>
</context>
<context>
    <name>dravik::platform::LinuxUpdater</name>
    <message>
        <source>检查更新失败：%1</source>
        <translation>Não foi possível verificar atualizações: %1</translation>
    </message>
    <message>
        <source>当前已是最新版本。</source>
        <translation>Você está com a versão mais recente.</translation>
    </message>
    <message>
        <source>下载地址必须使用 HTTPS</source>
        <translation>O endereço de download precisa usar HTTPS</translation>
    </message>
    <message>
        <source>更新没有有效的签名</source>
        <translation>A atualização não tem uma assinatura válida</translation>
    </message>
    <message>
        <source>下载更新失败：%1</source>
        <translation>Não foi possível baixar a atualização: %1</translation>
    </message>
    <message>
        <source>下载的更新未通过签名校验，已丢弃。</source>
        <translation>A atualização baixada falhou na verificação de assinatura e foi descartada.</translation>
    </message>
    <message>
        <source>无法写入 %1</source>
        <translation>Não é possível gravar %1</translation>
    </message>
    <message>
        <source>新版本 %1 已下载并通过签名校验，保存在：
%2
请退出 Dravik 后用系统的软件包工具安装。</source>
        <translation>A versão %1 foi baixada e sua assinatura verificada. Ela está em:
%2
Saia do Dravik e instale-a com o gerenciador de pacotes do seu sistema.</translation>
    </message>
    <message>
        <source>Dravik 更新</source>
        <translation>Atualização do Dravik</translation>
    </message>
</context>
<context>
    <name>dravik::record::Package</name>
    <message>
        <source>无法把录制解压到临时文件夹 %1：磁盘可能已满，或者没有写入权限。请腾出磁盘空间后再试。</source>
        <translation>Não foi possível descompactar a gravação na pasta temporária %1: o disco pode estar cheio ou a gravação ali não é permitida. Libere espaço em disco e tente de novo.</translation>
    </message>
    <message>
        <source>「%1」不是完整的 Dravik 录制：文件可能已损坏，或者复制、下载没有完成。如果还有原文件，请重新复制一份再打开。</source>
        <translation>“%1” não é uma gravação completa do Dravik: o arquivo pode estar danificado ou uma cópia ou download não terminou. Se ainda tiver o original, copie-o de novo e abra a nova cópia.</translation>
    </message>
    <message>
        <source>找不到文件「%1」：它可能已被移动或删除。</source>
        <translation>Não foi possível encontrar o arquivo “%1”: ele pode ter sido movido ou excluído.</translation>
    </message>
    <message>
        <source>没有读取文件「%1」的权限。</source>
        <translation>Você não tem permissão para ler o arquivo “%1”.</translation>
    </message>
    <message>
        <source>「%1」里没有视频，无法打开：它可能不是 Dravik 保存的录制，或者已损坏。</source>
        <translation>“%1” não contém vídeo e não pode ser aberto: talvez não seja uma gravação salva pelo Dravik, ou está danificado.</translation>
    </message>
    <message>
        <source>保存已取消。</source>
        <translation>O salvamento foi cancelado.</translation>
    </message>
    <message>
        <source>不能把工程保存在录制本身的视频文件上：请换一个文件名。</source>
        <translation>Não é possível salvar o projeto sobre o próprio arquivo de vídeo da gravação: escolha outro nome de arquivo.</translation>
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
        <translation>Mais cores</translation>
    </message>
    <message>
        <source>当前颜色</source>
        <translation>Cor atual</translation>
    </message>
    <message>
        <source>粗细</source>
        <translation>Espessura</translation>
    </message>
    <message>
        <source>水印文字，点右侧时钟插入时间</source>
        <translation>Texto da marca d&apos;água; clique no relógio para inserir a hora</translation>
    </message>
    <message>
        <source>插入时间</source>
        <translation>Inserir hora</translation>
    </message>
    <message>
        <source>水印排布方式</source>
        <translation>Disposição da marca d&apos;água</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>字号</source>
        <translation>Tamanho da fonte</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Seta</translation>
    </message>
    <message>
        <source>楔形</source>
        <translation>Cunha</translation>
    </message>
    <message>
        <source>空心</source>
        <translation>Vazada</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>双向</source>
        <translation>Dupla</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Caneta</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>智能整行：划过文字自动标记整行（需要文字识别）</source>
        <translation>Linha inteligente: passar sobre o texto marca a linha inteira (requer reconhecimento de texto)</translation>
    </message>
    <message>
        <source>智能整行</source>
        <translation>Linha inteligente</translation>
    </message>
    <message>
        <source>点击或拖动，擦除碰到的标注</source>
        <translation>Clique ou arraste para apagar as anotações tocadas</translation>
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
        <translation>Número: os seguintes se ajustam sozinhos (sem seleção, é o próximo número a colocar)</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <source>模糊</source>
        <translation>Desfoque</translation>
    </message>
    <message>
        <source>模糊强度</source>
        <translation>Intensidade do desfoque</translation>
    </message>
    <message>
        <source>马赛克块大小</source>
        <translation>Tamanho do bloco</translation>
    </message>
    <message>
        <source>只删主体，保留框内的背景</source>
        <translation>Remover só o objeto e manter o fundo do quadro</translation>
    </message>
    <message>
        <source>整个框都补掉</source>
        <translation>Preencher o quadro inteiro</translation>
    </message>
    <message>
        <source>淡</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>深</source>
        <translation>Forte</translation>
    </message>
    <message>
        <source>在画面上滚轮调整放大倍数</source>
        <translation>Role sobre a imagem para mudar o zoom</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Arredondamento</translation>
    </message>
</context>
<context>
    <name>dravik::ui::BackgroundPanel</name>
    <message>
        <source>背景</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>不使用背景</source>
        <translation>Sem fundo</translation>
    </message>
    <message>
        <source>纯色</source>
        <translation>Sólido</translation>
    </message>
    <message>
        <source>渐变</source>
        <translation>Gradiente</translation>
    </message>
    <message>
        <source>生成的渐变背景</source>
        <translation>Fundo em gradiente gerado</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>使用照片作背景</source>
        <translation>Usar uma foto como fundo</translation>
    </message>
    <message>
        <source>模糊</source>
        <translation>Desfoque</translation>
    </message>
    <message>
        <source>模糊当前图片作背景</source>
        <translation>Usar uma cópia desfocada desta imagem como fundo</translation>
    </message>
    <message>
        <source>未使用背景。下方的内边距 / 圆角 / 阴影仍可调整。</source>
        <translation>Sem fundo. O preenchimento, os cantos e a sombra ainda podem ser ajustados abaixo.</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>照片</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>已选择照片 · 点击更换</source>
        <translation>Foto escolhida · clique para trocar</translation>
    </message>
    <message>
        <source>上传照片</source>
        <translation>Enviar foto</translation>
    </message>
    <message>
        <source>模糊程度</source>
        <translation>Desfoque</translation>
    </message>
    <message>
        <source>轻度</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>深度</source>
        <translation>Forte</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>选择模糊背景图片</source>
        <translation>Escolha a imagem a desfocar para o fundo</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>Imagens (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>比例</source>
        <translation>Proporção</translation>
    </message>
    <message>
        <source>边距</source>
        <translation>Margem</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Arredondamento</translation>
    </message>
    <message>
        <source>阴影</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>内边距</source>
        <translation>Preenchimento</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automático</translation>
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
        <translation>Cores aleatórias</translation>
    </message>
    <message>
        <source>重置全部</source>
        <translation>Redefinir tudo</translation>
    </message>
    <message>
        <source>选择背景照片</source>
        <translation>Escolher foto de fundo</translation>
    </message>
    <message>
        <source>图片主色</source>
        <translation>Cores da imagem</translation>
    </message>
    <message>
        <source>配色</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>种子  %1</source>
        <translation>Semente  %1</translation>
    </message>
    <message>
        <source>随机</source>
        <translation>Aleatório</translation>
    </message>
    <message>
        <source>无背景</source>
        <translation>Sem fundo</translation>
    </message>
    <message>
        <source>自己</source>
        <translation>A própria imagem</translation>
    </message>
    <message>
        <source>用这张图自己（模糊后）当背景</source>
        <translation>Usar esta imagem desfocada como fundo</translation>
    </message>
    <message>
        <source>系统壁纸</source>
        <translation>Papel de parede</translation>
    </message>
    <message>
        <source>把当前桌面壁纸作为背景</source>
        <translation>Usar o papel de parede atual</translation>
    </message>
    <message>
        <source>我的照片</source>
        <translation>Minha foto</translation>
    </message>
    <message>
        <source>点击更换照片</source>
        <translation>Clique para trocar a foto</translation>
    </message>
    <message>
        <source>选择一张自己的照片作为背景</source>
        <translation>Escolha uma foto sua como fundo</translation>
    </message>
    <message>
        <source>画面</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>更多设置</source>
        <translation>Mais ajustes</translation>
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
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>设置密码</source>
        <translation>Definir senha</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Não copiado</translation>
    </message>
</context>
<context>
    <name>dravik::ui::CaptureOverlay</name>
    <message>
        <source>%1 收在这里，点箭头展开，还可自行配置</source>
        <translation>%1 estão guardados aqui. Clique na seta para mostrá-los ou personalize a barra de ferramentas.</translation>
    </message>
    <message>
        <source>长截图没有拼出内容，再次操作将输出当前选区</source>
        <translation>A captura com rolagem não juntou nada; repetir usará a seleção atual</translation>
    </message>
    <message>
        <source>请先框选要拼接的区域</source>
        <translation>Selecione primeiro a área a juntar</translation>
    </message>
    <message>
        <source>选区太小，长截图需要一块足够大的区域</source>
        <translation>A seleção é pequena demais para uma captura com rolagem</translation>
    </message>
    <message>
        <source>没有拼出内容：滚动页面后再试</source>
        <translation>Nada juntado ainda: role a página e tente novamente</translation>
    </message>
    <message>
        <source>Shift 切换 · C 复制</source>
        <translation>Shift formato · C copiar</translation>
    </message>
    <message>
        <source>滚轮</source>
        <translation>Roda</translation>
    </message>
    <message>
        <source>调整粗细</source>
        <translation>Mudar espessura</translation>
    </message>
    <message>
        <source>Shift + 拖拽</source>
        <translation>Shift + arrastar</translation>
    </message>
    <message>
        <source>保持正方形</source>
        <translation>Manter quadrado</translation>
    </message>
    <message>
        <source>保持正圆</source>
        <translation>Manter círculo</translation>
    </message>
    <message>
        <source>起点到光标画直线</source>
        <translation>Linha reta do início ao ponteiro</translation>
    </message>
    <message>
        <source>拖拽</source>
        <translation>Arrastar</translation>
    </message>
    <message>
        <source>框选范围，整块高亮</source>
        <translation>Enquadre uma área para destacá-la</translation>
    </message>
    <message>
        <source>点击 / 拖动</source>
        <translation>Clicar / arrastar</translation>
    </message>
    <message>
        <source>擦除碰到的标注</source>
        <translation>Apaga as anotações tocadas</translation>
    </message>
    <message>
        <source>点击</source>
        <translation>Clicar</translation>
    </message>
    <message>
        <source>添加序号</source>
        <translation>Adicionar número</translation>
    </message>
    <message>
        <source>给选中的序号输入文字</source>
        <translation>Digitar texto para o número selecionado</translation>
    </message>
    <message>
        <source>调整字号</source>
        <translation>Mudar tamanho da fonte</translation>
    </message>
    <message>
        <source>框选要打码的区域</source>
        <translation>Enquadre a área a ocultar</translation>
    </message>
    <message>
        <source>调整马赛克 / 模糊强度</source>
        <translation>Mudar a intensidade do mosaico / desfoque</translation>
    </message>
    <message>
        <source>框选</source>
        <translation>Enquadrar</translation>
    </message>
    <message>
        <source>用周围背景覆盖遮住内容</source>
        <translation>Cobrir o conteúdo com o fundo ao redor</translation>
    </message>
    <message>
        <source>框选高亮区域，周围压暗</source>
        <translation>Enquadre a área a destacar; o resto escurece</translation>
    </message>
    <message>
        <source>正方形 / 正圆</source>
        <translation>Quadrado / círculo</translation>
    </message>
    <message>
        <source>输入文字</source>
        <translation>Digitar texto</translation>
    </message>
    <message>
        <source>在属性栏输入后立即出现水印</source>
        <translation>Digite na barra de propriedades e a marca d&apos;água aparece na hora</translation>
    </message>
    <message>
        <source>点击时间块</source>
        <translation>Clicar em um bloco de hora</translation>
    </message>
    <message>
        <source>插入当前时间（退格整块删除）</source>
        <translation>Inserir a hora atual (Backspace apaga o bloco inteiro)</translation>
    </message>
    <message>
        <source>调整透明度</source>
        <translation>Mudar opacidade</translation>
    </message>
    <message>
        <source>Shift + 滚轮</source>
        <translation>Shift + roda</translation>
    </message>
    <message>
        <source>调整大小</source>
        <translation>Mudar tamanho</translation>
    </message>
    <message>
        <source>框选要放大的区域</source>
        <translation>Enquadre a área a ampliar</translation>
    </message>
    <message>
        <source>调整放大倍数</source>
        <translation>Mudar zoom</translation>
    </message>
    <message>
        <source>添加文字</source>
        <translation>Adicionar texto</translation>
    </message>
    <message>
        <source>快速录制</source>
        <translation>Gravação rápida</translation>
    </message>
    <message>
        <source>光标 / 点击 / 按键录进画面，录完弹出保存框</source>
        <translation>Grava ponteiro, cliques e teclas no vídeo e depois pergunta onde salvar</translation>
    </message>
    <message>
        <source>录制 GIF</source>
        <translation>Gravar GIF</translation>
    </message>
    <message>
        <source>同上，录完自动转成动图</source>
        <translation>Igual, depois converte em GIF</translation>
    </message>
    <message>
        <source>录制并编辑</source>
        <translation>Gravar e editar</translation>
    </message>
    <message>
        <source>光标 / 按键不烧录进画面，录完进编辑页加特效</source>
        <translation>Ponteiro e teclas separados; ao terminar, abre o editor para efeitos</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>调整录制范围</source>
        <translation>Ajustar a área de gravação</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>取消录屏</source>
        <translation>Cancelar gravação</translation>
    </message>
    <message>
        <source>拖拽文字</source>
        <translation>Arrastar sobre o texto</translation>
    </message>
    <message>
        <source>像文本一样选中（可跨行）</source>
        <translation>Selecionar como texto (também entre linhas)</translation>
    </message>
    <message>
        <source>点击文字</source>
        <translation>Clicar no texto</translation>
    </message>
    <message>
        <source>选中整行（Ctrl / Shift 多选）</source>
        <translation>Selecionar a linha (Ctrl / Shift para várias)</translation>
    </message>
    <message>
        <source>复制所选文字（没选 = 全部）</source>
        <translation>Copiar o texto selecionado (tudo se não houver seleção)</translation>
    </message>
    <message>
        <source>关闭文字识别</source>
        <translation>Fechar reconhecimento de texto</translation>
    </message>
    <message>
        <source>取消截图</source>
        <translation>Cancelar captura</translation>
    </message>
    <message>
        <source>快速复制</source>
        <translation>Cópia rápida</translation>
    </message>
    <message>
        <source>框选全屏</source>
        <translation>Selecionar tela cheia</translation>
    </message>
    <message>
        <source>复制选区</source>
        <translation>Copiar seleção</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>Salvar captura</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Fixar</translation>
    </message>
    <message>
        <source>上一个历史截图</source>
        <translation>Captura anterior do histórico</translation>
    </message>
    <message>
        <source>下一个历史截图</source>
        <translation>Próxima captura do histórico</translation>
    </message>
    <message>
        <source>请先拖拽选定识别区域</source>
        <translation>Arraste primeiro para escolher a área a reconhecer</translation>
    </message>
    <message>
        <source>正在识别...</source>
        <translation>Reconhecendo…</translation>
    </message>
    <message>
        <source>文字识别失败，请重试</source>
        <translation>Falha no reconhecimento de texto. Tente novamente.</translation>
    </message>
    <message>
        <source>未识别到文字，请重试</source>
        <translation>Nenhum texto encontrado. Tente novamente.</translation>
    </message>
    <message>
        <source>已复制全部文字</source>
        <translation>Todo o texto copiado</translation>
    </message>
    <message>
        <source>已复制所选文字</source>
        <translation>Texto selecionado copiado</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>Não foi possível gravar na área de transferência. Tente de novo</translation>
    </message>
    <message>
        <source>现在滚动页面，滚完按 Enter</source>
        <translation>Role a página agora e depois pressione Enter</translation>
    </message>
    <message>
        <source>有些行没能拼上：往回滚动，再慢一些</source>
        <translation>Linhas estão se perdendo: volte e role mais devagar</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ColorBoard</name>
    <message>
        <source>十六进制颜色值（例如 F93442）</source>
        <translation>Valor hexadecimal (por exemplo F93442)</translation>
    </message>
    <message>
        <source>色板</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>恢复成默认的 10 个预设色（自己加的、删掉的、排过序的都还原）</source>
        <translation>Restaurar as 10 cores padrão (desfaz adições, remoções e reordenações)</translation>
    </message>
    <message>
        <source>色板是空的：点 ＋ 加入当前颜色，或点「重置」恢复默认。按住色块拖动可以调整顺序</source>
        <translation>A paleta está vazia. Clique em ＋ para adicionar a cor atual ou em “Redefinir”. Arraste uma cor para reordenar.</translation>
    </message>
</context>
<context>
    <name>dravik::ui::EditCanvas</name>
    <message>
        <source>裁切区域无效</source>
        <translation>Área de corte inválida</translation>
    </message>
    <message>
        <source>裁剪完成</source>
        <translation>Cortada</translation>
    </message>
</context>
<context>
    <name>dravik::ui::EditHomeWindow</name>
    <message>
        <source>点击选择图片，或把图片拖到这里</source>
        <translation>Clique para escolher uma imagem ou solte-a aqui</translation>
    </message>
    <message>
        <source>支持 PNG / JPG / WebP / BMP / GIF</source>
        <translation>PNG, JPG, WebP, BMP e GIF</translation>
    </message>
    <message>
        <source>图片编辑</source>
        <translation>Editor de imagens</translation>
    </message>
    <message>
        <source>选一张图片开始：加背景、裁剪、拼接、标注，一次完成。</source>
        <translation>Escolha uma imagem para começar: fundo, corte, junção e anotações em um só lugar.</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Escolher imagem</translation>
    </message>
    <message>
        <source>从剪贴板打开</source>
        <translation>Abrir da área de transferência</translation>
    </message>
    <message>
        <source>最近的截图</source>
        <translation>Capturas recentes</translation>
    </message>
    <message>
        <source>查看全部</source>
        <translation>Ver tudo</translation>
    </message>
    <message>
        <source>还没有截图历史。截一张图，它就会出现在这里。</source>
        <translation>Ainda não há capturas. Faça uma e ela aparecerá aqui.</translation>
    </message>
    <message>
        <source>查看全部（%1）</source>
        <translation>Ver tudo (%1)</translation>
    </message>
    <message>
        <source>%1（图像缺失）</source>
        <translation>%1 (imagem ausente)</translation>
    </message>
    <message>
        <source>删除这条历史</source>
        <translation>Excluir este item</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>这张截图和它的文件会被删除，无法恢复。</source>
        <translation>Esta captura e seu arquivo serão excluídos. Não é possível desfazer.</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Não foi possível excluir</translation>
    </message>
    <message>
        <source>这条历史没有删除，它可能已不存在，或文件无法写入。</source>
        <translation>O item não foi excluído. Talvez ele não exista mais ou seu arquivo não possa ser alterado.</translation>
    </message>
    <message>
        <source>选择要编辑的图片</source>
        <translation>Escolha uma imagem para editar</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</source>
        <translation>Imagens (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</translation>
    </message>
</context>
<context>
    <name>dravik::ui::EditNoticeBar</name>
    <message>
        <source>关闭</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>dravik::ui::EditWindow</name>
    <message>
        <source>图片编辑</source>
        <translation>Editor de imagens</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Diminuir zoom</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Aumentar zoom</translation>
    </message>
    <message>
        <source>适应窗口</source>
        <translation>Ajustar à janela</translation>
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
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Fixar</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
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
        <translation>Concluído</translation>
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
        <translation>Cortar</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>拼接</source>
        <translation>Juntar</translation>
    </message>
    <message>
        <source>标注</source>
        <translation>Anotar</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>选择一个工具后，在这里调整它的样式。</source>
        <translation>Escolha uma ferramenta para ajustar o estilo aqui.</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>比例</source>
        <translation>Proporção</translation>
    </message>
    <message>
        <source>自由</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>原始</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>旋转与翻转</source>
        <translation>Girar e espelhar</translation>
    </message>
    <message>
        <source>向左旋转 90°</source>
        <translation>Girar 90° para a esquerda</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Espelhar na horizontal</translation>
    </message>
    <message>
        <source>旋转图片</source>
        <translation>Girar imagem</translation>
    </message>
    <message>
        <source>旋转需要先将背景和标注合成到图片上，合成后背景和标注将无法编辑。是否继续？</source>
        <translation>Ao girar, o fundo e as anotações são mesclados à imagem e não poderão mais ser editados. Continuar?</translation>
    </message>
    <message>
        <source>镜像翻转</source>
        <translation>Espelhar imagem</translation>
    </message>
    <message>
        <source>翻转需要先将背景和标注合成到图片上，合成后背景和标注将无法编辑。是否继续？</source>
        <translation>Ao espelhar, o fundo e as anotações são mesclados à imagem e não poderão mais ser editados. Continuar?</translation>
    </message>
    <message>
        <source>合并</source>
        <translation>Mesclar</translation>
    </message>
    <message>
        <source>留在拼接</source>
        <translation>Continuar juntando</translation>
    </message>
    <message>
        <source>先合并成一张图片</source>
        <translation>Mesclar primeiro em uma imagem</translation>
    </message>
    <message>
        <source>裁剪和旋转要先把拼接的图片合并成一张图片，图片之间的空隙会变成透明。合并后就不能再单独调整每张图的位置和大小了。</source>
        <translation>Antes de cortar ou girar, as imagens juntadas são mescladas em uma; os espaços ficam transparentes. Depois, não será possível mover ou redimensionar cada imagem separadamente.</translation>
    </message>
    <message>
        <source>选择截图</source>
        <translation>Escolher captura</translation>
    </message>
    <message>
        <source>导入图片</source>
        <translation>Importar imagem</translation>
    </message>
    <message>
        <source>自动吸附</source>
        <translation>Encaixe automático</translation>
    </message>
    <message>
        <source>拼合</source>
        <translation>Mesclar</translation>
    </message>
    <message>
        <source>拖入图片或点上面的按钮添加；拖动图片移动位置，拖四角缩放，点右上角 × 删除。</source>
        <translation>Solte imagens aqui ou use os botões acima. Arraste uma imagem para movê-la, os cantos para redimensioná-la e × para removê-la.</translation>
    </message>
    <message>
        <source>图片可以随时回到这里继续调整位置和大小，标注不会跟着动。裁剪和旋转前要先点「拼合」合成一张图片，空隙会变成透明。</source>
        <translation>Volte aqui quando quiser para mover e redimensionar as imagens; as anotações não se movem. Antes de cortar ou girar, clique em “Mesclar”; os espaços ficam transparentes.</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</source>
        <translation>Imagens (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</translation>
    </message>
    <message numerus="yes">
        <source>已插入 %n 张</source>
        <translation>
            <numerusform>%n imagem inserida</numerusform>
            <numerusform>%n imagens inseridas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dravik::ui::FeedbackDialog</name>
    <message>
        <source>发送反馈</source>
        <translation>Enviar comentários</translation>
    </message>
    <message>
        <source>告诉我们哪里不对，或者你想要什么。留下邮箱的话，我们会直接回复你。</source>
        <translation>Conte o que está errado ou o que você gostaria. Deixe seu e-mail e responderemos.</translation>
    </message>
    <message>
        <source>出了问题</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>功能建议</source>
        <translation>Sugestão</translation>
    </message>
    <message>
        <source>其它咨询</source>
        <translation>Outra dúvida</translation>
    </message>
    <message>
        <source>发生了什么？你期望的是什么？复现步骤越具体越好。</source>
        <translation>O que aconteceu e o que você esperava? Quanto mais precisos os passos, melhor.</translation>
    </message>
    <message>
        <source>联系邮箱（可选，用于回复你）</source>
        <translation>Seu e-mail (opcional, para a resposta)</translation>
    </message>
    <message>
        <source>添加截图…</source>
        <translation>Adicionar captura…</translation>
    </message>
    <message>
        <source>粘贴剪贴板里的图</source>
        <translation>Colar imagem da área de transferência</translation>
    </message>
    <message>
        <source>附带环境信息</source>
        <translation>Anexar informações do sistema</translation>
    </message>
    <message>
        <source>附带最近的运行日志（最多 500 KB）</source>
        <translation>Anexar o registro recente (até 500 KB)</translation>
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
        <translation>Remover</translation>
    </message>
    <message>
        <source>选择截图</source>
        <translation>Escolher captura</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.webp *.bmp *.gif)</source>
        <translation>Imagens (*.png *.jpg *.jpeg *.webp *.bmp *.gif)</translation>
    </message>
    <message>
        <source>这张图读不出来：%1</source>
        <translation>Não é possível ler esta imagem: %1</translation>
    </message>
    <message>
        <source>剪贴板里没有图片。</source>
        <translation>Não há imagem na área de transferência.</translation>
    </message>
    <message>
        <source>发送中…</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <source>请多写几个字，让我们知道发生了什么。</source>
        <translation>Escreva um pouco mais para entendermos o que aconteceu.</translation>
    </message>
    <message>
        <source>邮箱格式不对（可以留空）。</source>
        <translation>O e-mail não é válido (você pode deixar em branco).</translation>
    </message>
    <message>
        <source>反馈服务暂时不可用。</source>
        <translation>O serviço de comentários está indisponível no momento.</translation>
    </message>
    <message>
        <source>已收到，谢谢！反馈编号 %1。</source>
        <translation>Recebido, obrigado! Comentário nº %1.</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>最近发得有点频繁，请稍后再试（内容还在）。</source>
        <translation>Você enviou muito recentemente. Tente mais tarde (seu texto foi mantido).</translation>
    </message>
    <message>
        <source>网络出错了，内容还在，可以再试一次。</source>
        <translation>Erro de rede. Seu texto foi mantido; você pode tentar de novo.</translation>
    </message>
    <message>
        <source>发送失败（%1），内容还在，可以再试一次。</source>
        <translation>Falha no envio (%1). Seu texto foi mantido; você pode tentar de novo.</translation>
    </message>
    <message numerus="yes">
        <source>
有 %n 个附件没传上去，文字内容已完整收到。</source>
        <translation>
            <numerusform>
%n anexo não foi enviado; sua mensagem chegou completa.</numerusform>
            <numerusform>
%n anexos não foram enviados; sua mensagem chegou completa.</numerusform>
        </translation>
    </message>
    <message>
        <source>发送失败（%1），内容还在，可以再试一次，或发邮件到%2。</source>
        <translation>Falha no envio (%1). Seu texto foi mantido; tente de novo ou escreva para %2.</translation>
    </message>
    <message numerus="yes">
        <source>最多添加 %n 张截图。</source>
        <translation>
            <numerusform>Você pode adicionar até %n captura.</numerusform>
            <numerusform>Você pode adicionar até %n capturas.</numerusform>
        </translation>
    </message>
    <message>
        <source>没有配置在线服务，反馈发不出去（内容还在）。请把 DRAVIK_API_BASE 设为服务地址后重新启动。</source>
        <translation>Nenhum serviço on-line está configurado, então o feedback não pode ser enviado (seu texto foi mantido). Defina DRAVIK_API_BASE com o endereço do serviço e reinicie.</translation>
    </message>
</context>
<context>
    <name>dravik::ui::FrameSource</name>
    <message>
        <source>读不到视频画面</source>
        <translation>Não é possível ler a imagem do vídeo</translation>
    </message>
</context>
<context>
    <name>dravik::ui::HistoryWindow</name>
    <message>
        <source>无法读取图像</source>
        <translation>Não é possível ler a imagem</translation>
    </message>
    <message>
        <source>无法读取这张截图的图像文件，它可能已损坏。</source>
        <translation>Não é possível ler o arquivo de imagem desta captura. Ele pode estar danificado.</translation>
    </message>
    <message>
        <source>无法读取这张截图的图像文件，它可能已损坏：%1
请从备份恢复这个文件，或删除这条记录。</source>
        <translation>Não é possível ler o arquivo de imagem desta captura. Ele pode estar danificado: %1
Restaure o arquivo de um backup ou exclua este registro.</translation>
    </message>
    <message>
        <source>截图历史</source>
        <translation>Histórico de capturas</translation>
    </message>
    <message>
        <source>占用 %1</source>
        <translation>%1 em uso</translation>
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
        <translation>Os guias e projetos de gravação também são excluídos e não podem ser recuperados; vídeos e GIFs que você salvou são mantidos.</translation>
    </message>
    <message>
        <source>只删除历史记录和缩略图，视频 / GIF 文件本身不会被删除。</source>
        <translation>Só o item e sua miniatura são excluídos; o arquivo de vídeo ou GIF é mantido.</translation>
    </message>
    <message>
        <source>原图和缩略图会一并删除，无法恢复。</source>
        <translation>A imagem original e a miniatura também são excluídas e não podem ser recuperadas.</translation>
    </message>
    <message>
        <source>确定删除这条截图历史吗？</source>
        <translation>Excluir este item do histórico?</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>删除截图历史</source>
        <translation>Excluir do histórico</translation>
    </message>
    <message>
        <source>无法删除：历史记录没有写入磁盘，记录保持不变。</source>
        <translation>Não foi possível excluir: o histórico não pôde ser gravado e nada mudou.</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>无法写入：%1</source>
        <translation>Não é possível gravar: %1</translation>
    </message>
    <message>
        <source>显示侧栏</source>
        <translation>Mostrar barra lateral</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>缩略图大小</source>
        <translation>Tamanho das miniaturas</translation>
    </message>
    <message>
        <source>排列方式</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>最新在前</source>
        <translation>Mais recentes primeiro</translation>
    </message>
    <message>
        <source>搜索：文字、#标签、app:应用</source>
        <translation>Pesquisar: texto, #etiqueta, app:nome</translation>
    </message>
    <message>
        <source>最早在前</source>
        <translation>Mais antigas primeiro</translation>
    </message>
    <message>
        <source>历史</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>收起侧栏</source>
        <translation>Ocultar barra lateral</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>等高行</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>列表</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>返回网格（Esc）</source>
        <translation>Voltar à grade (Esc)</translation>
    </message>
    <message>
        <source>下载（另存为…）</source>
        <translation>Baixar (Salvar como…)</translation>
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
        <translation>Próxima (→)</translation>
    </message>
    <message>
        <source>信息面板</source>
        <translation>Painel de informações</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>拖拽</source>
        <translation>Arrastar</translation>
    </message>
    <message>
        <source>按住拖到其它应用或文件管理器里</source>
        <translation>Arraste para outro aplicativo ou para o gerenciador de arquivos</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Fixar</translation>
    </message>
    <message>
        <source>分享…</source>
        <translation>Compartilhar…</translation>
    </message>
    <message>
        <source>复制图片</source>
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <source>上传到云并复制链接</source>
        <translation>Enviar e copiar link</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>添加备注（可用于搜索）</source>
        <translation>Adicionar nota (pesquisável)</translation>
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
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>分享记录</source>
        <translation>Compartilhamentos</translation>
    </message>
    <message>
        <source>图中文字</source>
        <translation>Texto na imagem</translation>
    </message>
    <message>
        <source>复制文字</source>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>没有识别到文字</source>
        <translation>Nenhum texto encontrado</translation>
    </message>
    <message>
        <source>还没有历史记录。截图、录屏或录制指南之后，它们会出现在这里。
也可以把图片拖进来导入。</source>
        <translation>Ainda não há histórico. Suas capturas, gravações e guias aparecerão aqui.
Você também pode soltar imagens aqui para importá-las.</translation>
    </message>
    <message>
        <source>没有符合条件的记录。</source>
        <translation>Nenhum resultado.</translation>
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
        <translation>Hoje</translation>
    </message>
    <message>
        <source>昨天</source>
        <translation>Ontem</translation>
    </message>
    <message>
        <source>%1 · %2 张</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>加标签</source>
        <translation>Etiquetar</translation>
    </message>
    <message>
        <source>分享</source>
        <translation>Compartilhar</translation>
    </message>
    <message>
        <source>取消选择</source>
        <translation>Desmarcar</translation>
    </message>
    <message>
        <source>添加标签</source>
        <translation>Adicionar etiqueta</translation>
    </message>
    <message>
        <source>取消收藏</source>
        <translation>Remover dos favoritos</translation>
    </message>
    <message>
        <source>已上传</source>
        <translation>Enviada</translation>
    </message>
    <message>
        <source>未上传</source>
        <translation>Não enviada</translation>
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
        <translation>Guias</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>近 7 天</source>
        <translation>Últimos 7 dias</translation>
    </message>
    <message>
        <source>近 30 天</source>
        <translation>Últimos 30 dias</translation>
    </message>
    <message>
        <source>重命名标签…</source>
        <translation>Renomear etiqueta…</translation>
    </message>
    <message>
        <source>删除标签</source>
        <translation>Excluir etiqueta</translation>
    </message>
    <message>
        <source>重命名标签</source>
        <translation>Renomear etiqueta</translation>
    </message>
    <message>
        <source>把标签「%1」改名为（改成已有的标签名 = 合并）：</source>
        <translation>Novo nome da etiqueta “%1” (um nome existente as mescla):</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>从所有截图上移除标签「%1」吗？

截图本身不会被删除。</source>
        <translation>Remover a etiqueta “%1” de todas as capturas?

As capturas são mantidas.</translation>
    </message>
    <message>
        <source>分享记录 · %1</source>
        <translation>Compartilhamentos · %1</translation>
    </message>
    <message>
        <source>已复制 ✓</source>
        <translation>Copiado ✓</translation>
    </message>
    <message>
        <source>点击复制链接</source>
        <translation>Clique para copiar o link</translation>
    </message>
    <message>
        <source>永久</source>
        <translation>Sem limite</translation>
    </message>
    <message>
        <source>%1 过期</source>
        <translation>Expirou em %1</translation>
    </message>
    <message>
        <source>%1 到期</source>
        <translation>Expira em %1</translation>
    </message>
    <message>
        <source>有密码</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>被举报</source>
        <translation>Denunciado</translation>
    </message>
    <message>
        <source>重命名云端文件…</source>
        <translation>Renomear arquivo na nuvem…</translation>
    </message>
    <message>
        <source>重命名云端文件</source>
        <translation>Renomear arquivo na nuvem</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>复制链接</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>链接设置…</source>
        <translation>Configurações do link…</translation>
    </message>
    <message>
        <source>作废链接…</source>
        <translation>Desativar link…</translation>
    </message>
    <message>
        <source>作废链接</source>
        <translation>Desativar link</translation>
    </message>
    <message>
        <source>作废这条链接？访客将无法再打开，云端文件仍保留。</source>
        <translation>Desativar este link? Os visitantes não poderão mais abri-lo; o arquivo continua no seu espaço na nuvem.</translation>
    </message>
    <message>
        <source>作废</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>从云端删除…</source>
        <translation>Excluir da nuvem…</translation>
    </message>
    <message>
        <source>从云端删除</source>
        <translation>Excluir da nuvem</translation>
    </message>
    <message>
        <source>从云端删除这个文件？链接会立即失效，本机历史记录仍保留。</source>
        <translation>Excluir este arquivo da nuvem? O link deixa de funcionar na hora; o item continua no histórico deste computador.</translation>
    </message>
    <message>
        <source>移除记录</source>
        <translation>Remover item</translation>
    </message>
    <message>
        <source>收起更早的记录</source>
        <translation>Ocultar anteriores</translation>
    </message>
    <message>
        <source>步骤</source>
        <translation>Passos</translation>
    </message>
    <message>
        <source>时长</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>窗口</source>
        <translation>Janela</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Falha</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>上传到云并复制链接（内容没变就直接复制已有链接）</source>
        <translation>Enviar e copiar link (copia o link existente se nada mudou)</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>Falha no reconhecimento</translation>
    </message>
    <message>
        <source>正在识别…</source>
        <translation>Reconhecendo…</translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation>Salvar como…</translation>
    </message>
    <message>
        <source>在视频编辑页中打开</source>
        <translation>Abrir no editor de vídeo</translation>
    </message>
    <message>
        <source>在指南编辑页中打开</source>
        <translation>Abrir no editor de guias</translation>
    </message>
    <message>
        <source>图像缺失</source>
        <translation>Imagem ausente</translation>
    </message>
    <message>
        <source>已封禁</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>复核中</source>
        <translation>Em análise</translation>
    </message>
    <message>
        <source>已从云端删除</source>
        <translation>Excluído da nuvem</translation>
    </message>
    <message>
        <source>已作废</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>已过期</source>
        <translation>Expirado</translation>
    </message>
    <message>
        <source>有效</source>
        <translation>Ativo</translation>
    </message>
    <message numerus="yes">
        <source>确定删除选中的 %n 条截图历史吗？</source>
        <translation>
            <numerusform>Excluir o item selecionado?</numerusform>
            <numerusform>Excluir os %n itens selecionados?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>给选中的 %n 张截图添加标签：</source>
        <translation>
            <numerusform>Etiqueta para a captura selecionada:</numerusform>
            <numerusform>Etiqueta para as %n capturas selecionadas:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已选 %n 项</source>
        <translation>
            <numerusform>%n selecionado</numerusform>
            <numerusform>%n selecionados</numerusform>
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
            <numerusform>%n passo</numerusform>
            <numerusform>%n passos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个字符</source>
        <translation>
            <numerusform>%n caractere</numerusform>
            <numerusform>%n caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>在文件夹中显示</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>这台电脑上没有能打开文件夹的程序。请安装一个文件管理器（例如 Thunar、PCManFM 或 Nautilus）。文件位于：%1</source>
        <translation>Nenhum programa deste computador consegue abrir pastas. Instale um gerenciador de arquivos (como Thunar, PCManFM ou Nautilus). O arquivo está em: %1</translation>
    </message>
    <message>
        <source>找不到这个文件：%1</source>
        <translation>Este arquivo não foi encontrado: %1</translation>
    </message>
    <message>
        <source>无法复制文字</source>
        <translation>Texto não copiado</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>Não foi possível gravar na área de transferência. Tente de novo</translation>
    </message>
</context>
<context>
    <name>dravik::ui::LongCaptureToolbar</name>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Fixar</translation>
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
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>视频文件缺失</source>
        <translation>Arquivo de vídeo ausente</translation>
    </message>
    <message>
        <source>无法读取这个视频</source>
        <translation>Não é possível ler este vídeo</translation>
    </message>
    <message>
        <source>GIF 文件缺失</source>
        <translation>Arquivo GIF ausente</translation>
    </message>
    <message>
        <source>无法读取这个 GIF</source>
        <translation>Não é possível ler este GIF</translation>
    </message>
    <message>
        <source>操作指南缺失或已损坏</source>
        <translation>O guia está ausente ou danificado</translation>
    </message>
    <message>
        <source>（未命名）</source>
        <translation>(Sem título)</translation>
    </message>
    <message>
        <source>这份操作指南里还没有可见的步骤</source>
        <translation>Este guia ainda não tem passos visíveis</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausar</translation>
    </message>
</context>
<context>
    <name>dravik::ui::MoreColorsButton</name>
    <message>
        <source>更多颜色 / 我的颜色</source>
        <translation>Mais cores / minhas cores</translation>
    </message>
</context>
<context>
    <name>dravik::ui::OcrPanel</name>
    <message>
        <source>文字识别</source>
        <translation>Reconhecimento de texto</translation>
    </message>
    <message>
        <source>关闭文字识别（Esc）</source>
        <translation>Fechar reconhecimento de texto (Esc)</translation>
    </message>
    <message>
        <source>复制全部</source>
        <translation>Copiar tudo</translation>
    </message>
    <message numerus="yes">
        <source>%n 行</source>
        <translation>
            <numerusform>%n linha</numerusform>
            <numerusform>%n linhas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>复制所选（%n 行）</source>
        <translation>
            <numerusform>Copiar seleção (%n linha)</numerusform>
            <numerusform>Copiar seleção (%n linhas)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dravik::ui::PinWindow</name>
    <message>
        <source>关闭</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>打开标注工具…</source>
        <translation>Anotar…</translation>
    </message>
    <message>
        <source>复制图片</source>
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <source>上传到云</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>复制所选文字</source>
        <translation>Copiar texto selecionado</translation>
    </message>
    <message>
        <source>退出文字选择</source>
        <translation>Sair da seleção de texto</translation>
    </message>
    <message>
        <source>提取文字</source>
        <translation>Reconhecer texto</translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation>Salvar como…</translation>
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
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>阴影</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Arredondamento</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Borda</translation>
    </message>
    <message>
        <source>点击穿透</source>
        <translation>Clique através</translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation>Reconhecendo texto…</translation>
    </message>
    <message>
        <source>文字识别失败</source>
        <translation>Falha no reconhecimento de texto</translation>
    </message>
    <message>
        <source>没有识别到文字</source>
        <translation>Nenhum texto encontrado</translation>
    </message>
    <message>
        <source>拖动选取文字 · %1 复制 · Esc 退出</source>
        <translation>Arraste para selecionar · %1 copia · Esc sai</translation>
    </message>
    <message>
        <source>已复制所选文字</source>
        <translation>Texto selecionado copiado</translation>
    </message>
    <message>
        <source>已复制全部文字</source>
        <translation>Todo o texto copiado</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>Não foi possível gravar na área de transferência. Tente de novo</translation>
    </message>
</context>
<context>
    <name>dravik::ui::RecordPanel</name>
    <message>
        <source>摄像头</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>系统音频</source>
        <translation>Áudio do sistema</translation>
    </message>
    <message>
        <source>点击效果</source>
        <translation>Efeito de clique</translation>
    </message>
    <message>
        <source>按键效果</source>
        <translation>Teclas na tela</translation>
    </message>
    <message>
        <source>快速录制</source>
        <translation>Gravação rápida</translation>
    </message>
    <message>
        <source>录制 GIF</source>
        <translation>Gravar GIF</translation>
    </message>
    <message>
        <source>录制并编辑</source>
        <translation>Gravar e editar</translation>
    </message>
    <message>
        <source>声音服务（PulseAudio）没有运行，录不到声音。启动它后重新打开录屏面板。</source>
        <translation>O servidor de som (PulseAudio) não está em execução, então nenhum som pode ser gravado. Inicie-o e abra o painel de gravação novamente.</translation>
    </message>
    <message>
        <source>没有找到麦克风：请接入麦克风，并在声音设置里把它选为输入设备。</source>
        <translation>Nenhum microfone encontrado: conecte um e escolha-o como dispositivo de entrada nas configurações de som.</translation>
    </message>
    <message>
        <source>没有可用的播放设备，录不到系统声音：请在声音设置里选择一个输出设备。</source>
        <translation>Nenhum dispositivo de reprodução disponível, então o som do sistema não pode ser gravado: escolha um dispositivo de saída nas configurações de som.</translation>
    </message>
</context>
<context>
    <name>dravik::ui::RecordToolbar</name>
    <message>
        <source>丢弃当前录制内容，重新开始？</source>
        <translation>Descartar esta gravação e recomeçar?</translation>
    </message>
    <message>
        <source>重新开始</source>
        <translation>Recomeçar</translation>
    </message>
    <message>
        <source>结束录制并保存？</source>
        <translation>Terminar a gravação e salvar?</translation>
    </message>
    <message>
        <source>终止</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>删除本次录制？无法恢复。</source>
        <translation>Excluir esta gravação? Não é possível desfazer.</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Começar a gravar</translation>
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
        <translation>Configurações do Dravik</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Fixar</translation>
    </message>
    <message>
        <source>录屏</source>
        <translation>Gravação de tela</translation>
    </message>
    <message>
        <source>指南</source>
        <translation>Guias</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>账号与授权</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>未登录</source>
        <translation>Não conectado</translation>
    </message>
    <message>
        <source>登录账号后即可使用云空间。</source>
        <translation>Entre para usar seu espaço na nuvem.</translation>
    </message>
    <message>
        <source>登录账号</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>使用云空间需要登录</source>
        <translation>Entre para usar o espaço na nuvem</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>在浏览器中登录</source>
        <translation>Entrar pelo navegador</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>账号网页</source>
        <translation>Página da conta</translation>
    </message>
    <message>
        <source>在网页上修改昵称和头像，管理云空间里的上传。</source>
        <translation>Altere seu apelido e avatar e gerencie seus envios na web.</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>云空间</source>
        <translation>Espaço na nuvem</translation>
    </message>
    <message>
        <source>1 天</source>
        <translation>1 dia</translation>
    </message>
    <message>
        <source>7 天</source>
        <translation>7 dias</translation>
    </message>
    <message>
        <source>30 天</source>
        <translation>30 dias</translation>
    </message>
    <message>
        <source>永久</source>
        <translation>Sem limite</translation>
    </message>
    <message>
        <source>分享链接有效期</source>
        <translation>Validade dos links</translation>
    </message>
    <message>
        <source>新分享链接多久后失效。</source>
        <translation>Por quanto tempo os novos links valem.</translation>
    </message>
    <message>
        <source>在浏览器里完成登录。确认码：%1</source>
        <translation>Conclua o login no navegador. Código: %1</translation>
    </message>
    <message>
        <source>刷新中…</source>
        <translation>Atualizando…</translation>
    </message>
    <message>
        <source>已刷新</source>
        <translation>Atualizado</translation>
    </message>
    <message>
        <source>删除账号</source>
        <translation>Excluir conta</translation>
    </message>
    <message>
        <source>官网</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>帮助与常见问题</source>
        <translation>Ajuda e perguntas frequentes</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>Política de privacidade</translation>
    </message>
    <message>
        <source>服务条款</source>
        <translation>Termos de serviço</translation>
    </message>
    <message>
        <source>反馈邮箱</source>
        <translation>E-mail de suporte</translation>
    </message>
    <message>
        <source>已复制 %1</source>
        <translation>%1 copiado</translation>
    </message>
    <message>
        <source>发送反馈…</source>
        <translation>Enviar comentários…</translation>
    </message>
    <message>
        <source>意见与问题</source>
        <translation>Dúvidas e sugestões</translation>
    </message>
    <message>
        <source>写下问题或建议，可附截图；留邮箱我们会回复</source>
        <translation>Descreva um problema ou ideia, com capturas se quiser; deixe seu e-mail para receber resposta</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Atualização de software</translation>
    </message>
    <message>
        <source>当前版本 v%1</source>
        <translation>Versão atual v%1</translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation>Verificar atualizações automaticamente</translation>
    </message>
    <message>
        <source>框选区域并标注。</source>
        <translation>Selecione uma área e anote.</translation>
    </message>
    <message>
        <source>长截图</source>
        <translation>Captura com rolagem</translation>
    </message>
    <message>
        <source>框选后自动滚动拼接。</source>
        <translation>Selecione e role para juntar.</translation>
    </message>
    <message>
        <source>开始 / 停止录屏。</source>
        <translation>Inicia / para a gravação de tela.</translation>
    </message>
    <message>
        <source>录制指南</source>
        <translation>Gravar guia</translation>
    </message>
    <message>
        <source>开始 / 结束录制指南。</source>
        <translation>Inicia / termina um guia passo a passo.</translation>
    </message>
    <message>
        <source>贴图剪贴板</source>
        <translation>Fixar área de transferência</translation>
    </message>
    <message>
        <source>贴剪贴板里的图片。</source>
        <translation>Fixa a imagem da área de transferência.</translation>
    </message>
    <message>
        <source>截图历史</source>
        <translation>Histórico de capturas</translation>
    </message>
    <message>
        <source>打开截图历史。</source>
        <translation>Abre o histórico de capturas.</translation>
    </message>
    <message>
        <source>图片编辑</source>
        <translation>Editor de imagens</translation>
    </message>
    <message>
        <source>打开图片编辑。</source>
        <translation>Abre o editor de imagens.</translation>
    </message>
    <message>
        <source>文字识别</source>
        <translation>Reconhecimento de texto</translation>
    </message>
    <message>
        <source>框选后自动识别文字。</source>
        <translation>Selecione uma área para reconhecer o texto.</translation>
    </message>
    <message>
        <source>停止录屏（可选）</source>
        <translation>Parar gravação (opcional)</translation>
    </message>
    <message>
        <source>可选，通常再按「录屏」键即可停止。</source>
        <translation>Opcional; a tecla de gravação também para.</translation>
    </message>
    <message>
        <source>框选全屏</source>
        <translation>Selecionar tela cheia</translation>
    </message>
    <message>
        <source>复制选区</source>
        <translation>Copiar seleção</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>Salvar captura</translation>
    </message>
    <message>
        <source>上一个历史</source>
        <translation>Anterior no histórico</translation>
    </message>
    <message>
        <source>下一个历史</source>
        <translation>Próxima no histórico</translation>
    </message>
    <message>
        <source>恢复默认快捷键</source>
        <translation>Restaurar atalhos padrão</translation>
    </message>
    <message>
        <source>全局快捷键</source>
        <translation>Atalhos globais</translation>
    </message>
    <message>
        <source>截图界面快捷键</source>
        <translation>Atalhos da tela de captura</translation>
    </message>
    <message>
        <source>全局快捷键会拦截其它应用里的同一组合。</source>
        <translation>Os atalhos globais têm prioridade sobre a mesma combinação em outros aplicativos.</translation>
    </message>
    <message>
        <source>与「%1」冲突</source>
        <translation>Conflita com “%1”</translation>
    </message>
    <message>
        <source>登录时自动启动</source>
        <translation>Abrir ao iniciar a sessão</translation>
    </message>
    <message>
        <source>登录后在系统托盘运行。</source>
        <translation>Fica na bandeja do sistema após iniciar a sessão.</translation>
    </message>
    <message>
        <source>设置失败：%1</source>
        <translation>Não foi possível alterar: %1</translation>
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
        <translation>Escuro</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>向上滚 = 变大</source>
        <translation>Rolar para cima = maior</translation>
    </message>
    <message>
        <source>向下滚 = 变大</source>
        <translation>Rolar para baixo = maior</translation>
    </message>
    <message>
        <source>滚轮缩放方向</source>
        <translation>Direção do zoom com a roda</translation>
    </message>
    <message>
        <source>缩放、调粗细 / 字号都按这个方向</source>
        <translation>Vale para zoom, espessura e tamanho da fonte</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>Permissões</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Inicialização</translation>
    </message>
    <message>
        <source>外观与语言</source>
        <translation>Aparência e idioma</translation>
    </message>
    <message>
        <source>一键开启全部</source>
        <translation>Permitir tudo</translation>
    </message>
    <message>
        <source>系统权限</source>
        <translation>Permissões do sistema</translation>
    </message>
    <message>
        <source>屏幕录制</source>
        <translation>Gravação de tela</translation>
    </message>
    <message>
        <source>截图和录屏必需，授权后需重启。</source>
        <translation>Necessária para capturas e gravações; reinicie depois de permitir.</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>Acessibilidade</translation>
    </message>
    <message>
        <source>识别窗口内的按钮（可选）。</source>
        <translation>Detecta botões dentro das janelas (opcional).</translation>
    </message>
    <message>
        <source>输入监控</source>
        <translation>Monitoramento de entrada</translation>
    </message>
    <message>
        <source>录屏时记录鼠标和按键（可选）。</source>
        <translation>Grava mouse e teclas durante a gravação (opcional).</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>录入麦克风声音（可选）。</source>
        <translation>Grava o microfone (opcional).</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>画中画摄像头（可选）。</source>
        <translation>Câmera sobreposta (opcional).</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>Permitido</translation>
    </message>
    <message>
        <source>未授权</source>
        <translation>Não permitido</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>去系统设置</source>
        <translation>Abrir configurações do sistema</translation>
    </message>
    <message>
        <source>已全部授权</source>
        <translation>Tudo permitido</translation>
    </message>
    <message>
        <source>自动识别窗口</source>
        <translation>Detectar janelas</translation>
    </message>
    <message>
        <source>悬停即框住窗口，点一下采纳。</source>
        <translation>Passe o ponteiro para enquadrar uma janela e clique para escolhê-la.</translation>
    </message>
    <message>
        <source>去授权</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>识别窗口里的按钮 / 输入框</source>
        <translation>Detectar botões / campos nas janelas</translation>
    </message>
    <message>
        <source>需要「辅助功能」权限。</source>
        <translation>Requer acessibilidade.</translation>
    </message>
    <message>
        <source>显示像素放大镜</source>
        <translation>Mostrar lupa de pixels</translation>
    </message>
    <message>
        <source>显示取色面板</source>
        <translation>Mostrar painel de cor</translation>
    </message>
    <message>
        <source>Shift 切换格式，C 复制。</source>
        <translation>Shift muda o formato, C copia.</translation>
    </message>
    <message>
        <source>取色格式</source>
        <translation>Formato de cor</translation>
    </message>
    <message>
        <source>截图中包含鼠标指针</source>
        <translation>Incluir o ponteiro do mouse</translation>
    </message>
    <message>
        <source>显示操作提示</source>
        <translation>Mostrar dicas</translation>
    </message>
    <message>
        <source>工具条显示文字</source>
        <translation>Texto na barra de ferramentas</translation>
    </message>
    <message>
        <source>记录截图历史</source>
        <translation>Manter histórico de capturas</translation>
    </message>
    <message>
        <source>截图时按 , 和 . 翻看。</source>
        <translation>Ao capturar, use , e . para navegar.</translation>
    </message>
    <message>
        <source>记录截图所在网页的网址</source>
        <translation>Guardar o endereço da página</translation>
    </message>
    <message>
        <source>给截图历史建立文字索引</source>
        <translation>Indexar o texto do histórico</translation>
    </message>
    <message>
        <source>识别历史截图里的文字，支持搜索。</source>
        <translation>Reconhece o texto de capturas antigas para a pesquisa.</translation>
    </message>
    <message>
        <source>90 天</source>
        <translation>90 dias</translation>
    </message>
    <message>
        <source>1 年</source>
        <translation>1 ano</translation>
    </message>
    <message>
        <source>历史保留时间</source>
        <translation>Manter o histórico por</translation>
    </message>
    <message>
        <source>收藏和带标签的不清理。</source>
        <translation>Favoritos e capturas com etiquetas são mantidos.</translation>
    </message>
    <message>
        <source>不限制</source>
        <translation>Sem limite</translation>
    </message>
    <message>
        <source>历史容量上限</source>
        <translation>Tamanho máximo do histórico</translation>
    </message>
    <message>
        <source>智能识别</source>
        <translation>Detecção inteligente</translation>
    </message>
    <message>
        <source>放大镜与取色</source>
        <translation>Lupa e cores</translation>
    </message>
    <message>
        <source>截图与历史</source>
        <translation>Captura e histórico</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>贴图初始透明度</source>
        <translation>Opacidade inicial das fixações</translation>
    </message>
    <message>
        <source>Ctrl + 滚轮可随时调整。</source>
        <translation>Ctrl + roda altera a qualquer momento.</translation>
    </message>
    <message>
        <source>新贴图默认点击穿透</source>
        <translation>Novas fixações deixam os cliques passarem</translation>
    </message>
    <message>
        <source>可在系统托盘图标里取消穿透。</source>
        <translation>Desative pelo ícone da bandeja do sistema.</translation>
    </message>
    <message>
        <source>录制系统声音</source>
        <translation>Gravar o som do sistema</translation>
    </message>
    <message>
        <source>录屏面板里的默认值。</source>
        <translation>Valor padrão do painel de gravação.</translation>
    </message>
    <message>
        <source>点击效果</source>
        <translation>Efeito de clique</translation>
    </message>
    <message>
        <source>点击处显示涟漪。</source>
        <translation>Mostra uma onda onde você clica.</translation>
    </message>
    <message>
        <source>按键提示</source>
        <translation>Teclas na tela</translation>
    </message>
    <message>
        <source>显示按下的键。</source>
        <translation>Mostra as teclas pressionadas.</translation>
    </message>
    <message>
        <source>默认开关</source>
        <translation>Padrões</translation>
    </message>
    <message>
        <source>麦克风和摄像头在录屏面板里按需开启，首次使用时才会请求权限。</source>
        <translation>Microfone e câmera são ligados no painel de gravação; a permissão é pedida no primeiro uso.</translation>
    </message>
    <message>
        <source>录完自动打开编辑页</source>
        <translation>Abrir o editor ao terminar</translation>
    </message>
    <message>
        <source>在点击处标出红圈</source>
        <translation>Marcar os cliques com um círculo vermelho</translation>
    </message>
    <message>
        <source>每一步自动加一个标记，可在编辑页修改。</source>
        <translation>Cada passo recebe uma marca que você pode mudar no editor.</translation>
    </message>
    <message>
        <source>按键触发</source>
        <translation>Tecla de passo</translation>
    </message>
    <message>
        <source>按下这个键时也记一步；清空则只记点击。</source>
        <translation>Esta tecla também grava um passo; deixe vazio para gravar só cliques.</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>星期</source>
        <translation>Dia da semana</translation>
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
        <translation>AM / PM</translation>
    </message>
    <message>
        <source>窗口标题</source>
        <translation>Título da janela</translation>
    </message>
    <message>
        <source>其它</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>应用名</source>
        <translation>Nome do aplicativo</translation>
    </message>
    <message>
        <source>随机字符</source>
        <translation>Caracteres aleatórios</translation>
    </message>
    <message>
        <source>自增序号</source>
        <translation>Contador</translation>
    </message>
    <message>
        <source>未指定：每次保存时询问位置</source>
        <translation>Não definido: perguntar sempre</translation>
    </message>
    <message>
        <source>选择…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>保存位置</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>直接保存到上面的位置</source>
        <translation>Salvar direto nesta pasta</translation>
    </message>
    <message>
        <source>需先指定文件夹；关闭后每次询问位置。</source>
        <translation>Requer uma pasta; desligado, o local é perguntado sempre.</translation>
    </message>
    <message>
        <source>插入变量</source>
        <translation>Inserir variável</translation>
    </message>
    <message>
        <source>文件名格式</source>
        <translation>Formato do nome</translation>
    </message>
    <message>
        <source>点「插入变量」添加。</source>
        <translation>Adicione com “Inserir variável”.</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Prévia</translation>
    </message>
    <message>
        <source>文件名使用 UTC 时间</source>
        <translation>Usar horário UTC nos nomes</translation>
    </message>
    <message>
        <source>高分屏截图文件名加 @2x</source>
        <translation>Acrescentar @2x às capturas de alta densidade</translation>
    </message>
    <message>
        <source>图片格式</source>
        <translation>Formato de imagem</translation>
    </message>
    <message>
        <source>高分屏截图缩放到 1x</source>
        <translation>Reduzir capturas de alta densidade para 1x</translation>
    </message>
    <message>
        <source>给截图加 1px 边框</source>
        <translation>Adicionar uma borda de 1 px</translation>
    </message>
    <message>
        <source>仅图像</source>
        <translation>Só imagem</translation>
    </message>
    <message>
        <source>图像 + 文件</source>
        <translation>Imagem + arquivo</translation>
    </message>
    <message>
        <source>仅文件</source>
        <translation>Só arquivo</translation>
    </message>
    <message>
        <source>复制到剪贴板的形式</source>
        <translation>Copiar para a área de transferência como</translation>
    </message>
    <message>
        <source>带文件适合粘贴到聊天 / 文件管理器。</source>
        <translation>Com arquivo, para colar em chats ou no gerenciador de arquivos.</translation>
    </message>
    <message>
        <source>文件命名</source>
        <translation>Nomes de arquivo</translation>
    </message>
    <message>
        <source>输出</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>选择保存目录</source>
        <translation>Escolher pasta de destino</translation>
    </message>
    <message>
        <source>示例窗口</source>
        <translation>Janela de exemplo</translation>
    </message>
    <message>
        <source>示例应用</source>
        <translation>Aplicativo de exemplo</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>Não foi possível gravar na área de transferência. Tente de novo</translation>
    </message>
    <message>
        <source>复制地址</source>
        <translation>Copiar endereço</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请选中地址后手动复制。</source>
        <translation>Não foi possível gravar na área de transferência. Selecione o endereço e copie-o manualmente.</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>浏览器没有打开？请在浏览器中打开这个地址：</source>
        <translation>O navegador não abriu? Abra este endereço no navegador:</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ShareSettingsDialog</name>
    <message>
        <source>不变</source>
        <translation>Sem alteração</translation>
    </message>
    <message>
        <source>保持当前有效期不变</source>
        <translation>Manter a expiração atual</translation>
    </message>
    <message>
        <source>1 天</source>
        <translation>1 dia</translation>
    </message>
    <message>
        <source>1 天后到期</source>
        <translation>Expira em 1 dia</translation>
    </message>
    <message>
        <source>7 天</source>
        <translation>7 dias</translation>
    </message>
    <message>
        <source>7 天后到期</source>
        <translation>Expira em 7 dias</translation>
    </message>
    <message>
        <source>30 天</source>
        <translation>30 dias</translation>
    </message>
    <message>
        <source>30 天后到期</source>
        <translation>Expira em 30 dias</translation>
    </message>
    <message>
        <source>90 天</source>
        <translation>90 dias</translation>
    </message>
    <message>
        <source>90 天后到期</source>
        <translation>Expira em 90 dias</translation>
    </message>
    <message>
        <source>永久</source>
        <translation>Sem limite</translation>
    </message>
    <message>
        <source>永不过期</source>
        <translation>Nunca expira</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>指定到期日期</source>
        <translation>Escolher data de expiração</translation>
    </message>
    <message>
        <source>链接设置</source>
        <translation>Configurações do link</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>有效期</source>
        <translation>Expiração</translation>
    </message>
    <message>
        <source>当前：%1</source>
        <translation>Atual: %1</translation>
    </message>
    <message>
        <source>访问密码</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>当前：已设置</source>
        <translation>Atual: definida</translation>
    </message>
    <message>
        <source>当前：未设置</source>
        <translation>Atual: nenhuma</translation>
    </message>
    <message>
        <source>输入新密码以修改</source>
        <translation>Digite uma nova senha para alterá-la</translation>
    </message>
    <message>
        <source>设置访问密码</source>
        <translation>Definir senha</translation>
    </message>
    <message>
        <source>显示 / 隐藏密码</source>
        <translation>Mostrar / ocultar senha</translation>
    </message>
    <message>
        <source>留空则保持原密码；输入新密码即可修改</source>
        <translation>Deixe vazio para manter a senha; digite uma nova para alterá-la</translation>
    </message>
    <message>
        <source>可选 · 4–64 个字符，访客需输入密码才能查看</source>
        <translation>Opcional · 4–64 caracteres; os visitantes precisarão digitá-la</translation>
    </message>
    <message>
        <source>移除密码（任何人都能打开链接）</source>
        <translation>Remover senha (qualquer pessoa com o link poderá abrir)</translation>
    </message>
    <message>
        <source>让链接立即失效</source>
        <translation>Desativar o link agora</translation>
    </message>
    <message>
        <source>访客将无法再打开，云端文件仍保留</source>
        <translation>Os visitantes não poderão mais abri-lo; o arquivo continua no seu espaço na nuvem</translation>
    </message>
    <message>
        <source>立即失效</source>
        <translation>Desativar agora</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>让这条分享链接立即失效？已发出去的链接将无法再打开。</source>
        <translation>Desativar este link agora? Os links já enviados deixarão de funcionar.</translation>
    </message>
    <message>
        <source>密码需要 4–64 个字符。</source>
        <translation>A senha precisa ter de 4 a 64 caracteres.</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Não copiado</translation>
    </message>
</context>
<context>
    <name>dravik::ui::StepEditorWindow</name>
    <message>
        <source>操作指南 - %1</source>
        <translation>Guia passo a passo - %1</translation>
    </message>
    <message>
        <source>还没有步骤。点左侧的「＋」添加。</source>
        <translation>Ainda não há passos. Clique em “＋” à esquerda para adicionar.</translation>
    </message>
    <message>
        <source>找不到这一步的截图文件。</source>
        <translation>O arquivo de captura deste passo não foi encontrado.</translation>
    </message>
    <message>
        <source>新步骤</source>
        <translation>Novo passo</translation>
    </message>
    <message>
        <source>无法保存图片，没有添加步骤：%1</source>
        <translation>Não foi possível salvar a imagem, então o passo não foi adicionado: %1</translation>
    </message>
    <message>
        <source>已删除一个步骤（Ctrl+Z / 撤销可恢复）</source>
        <translation>Passo excluído (Ctrl+Z ou Desfazer recupera)</translation>
    </message>
    <message>
        <source>第一步不能是子步骤</source>
        <translation>O primeiro passo não pode ser um subpasso</translation>
    </message>
    <message>
        <source>已导入 %1 个步骤</source>
        <translation>%1 passos importados</translation>
    </message>
    <message>
        <source>先在当前步骤上用「马赛克」框住要遮住的内容</source>
        <translation>Primeiro enquadre com “Mosaico” o que deve ficar oculto no passo atual</translation>
    </message>
    <message>
        <source>所有步骤都已经有这些打码了</source>
        <translation>Todos os passos já têm essas máscaras</translation>
    </message>
    <message>
        <source>已把 %1 处打码应用到 %2 个步骤</source>
        <translation>%1 máscaras aplicadas a %2 passos</translation>
    </message>
    <message>
        <source>剪贴板里没有图片</source>
        <translation>Não há imagem na área de transferência</translation>
    </message>
    <message>
        <source>无法保存操作指南：%1</source>
        <translation>Não é possível salvar o guia: %1</translation>
    </message>
    <message>
        <source>封面</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>封面：导出时放在第一页，右侧可以配置</source>
        <translation>Capa: primeira página ao exportar; configure à direita</translation>
    </message>
    <message>
        <source>导出时加在第一页</source>
        <translation>Adicionada como primeira página ao exportar</translation>
    </message>
    <message>
        <source>操作指南</source>
        <translation>Guia passo a passo</translation>
    </message>
    <message>
        <source>显示步骤列表</source>
        <translation>Mostrar lista de passos</translation>
    </message>
    <message>
        <source>文档标题</source>
        <translation>Título do documento</translation>
    </message>
    <message>
        <source>撤销标注</source>
        <translation>Desfazer anotação</translation>
    </message>
    <message>
        <source>重做标注</source>
        <translation>Refazer anotação</translation>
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
        <translation>Concluído</translation>
    </message>
    <message>
        <source>预览…</source>
        <translation>Prévia…</translation>
    </message>
    <message>
        <source>PDF 文档…</source>
        <translation>Documento PDF…</translation>
    </message>
    <message>
        <source>Word 文档…</source>
        <translation>Documento do Word…</translation>
    </message>
    <message>
        <source>PowerPoint 演示文稿…</source>
        <translation>Apresentação do PowerPoint…</translation>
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
        <translation>Pacote SCORM 1.2…</translation>
    </message>
    <message>
        <source>JSON…</source>
        <translation>JSON…</translation>
    </message>
    <message>
        <source>收起步骤列表</source>
        <translation>Ocultar lista de passos</translation>
    </message>
    <message>
        <source>步骤</source>
        <translation>Passos</translation>
    </message>
    <message>
        <source>撤销步骤操作</source>
        <translation>Desfazer alteração de passo</translation>
    </message>
    <message>
        <source>重做步骤操作</source>
        <translation>Refazer alteração de passo</translation>
    </message>
    <message>
        <source>添加步骤</source>
        <translation>Adicionar passo</translation>
    </message>
    <message>
        <source>文字步骤</source>
        <translation>Passo de texto</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Observação</translation>
    </message>
    <message>
        <source>粘贴剪贴板里的图片</source>
        <translation>Colar imagem da área de transferência</translation>
    </message>
    <message>
        <source>从其他指南导入…</source>
        <translation>Importar de outro guia…</translation>
    </message>
    <message>
        <source>选择图片文件…</source>
        <translation>Escolher arquivo de imagem…</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Escolher imagem</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>Imagens (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>这是一个文字步骤：在下面填写标题和说明即可。</source>
        <translation>Este é um passo de texto: basta preencher o título e a descrição abaixo.</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Diminuir zoom</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Aumentar zoom</translation>
    </message>
    <message>
        <source>适应窗口</source>
        <translation>Ajustar à janela</translation>
    </message>
    <message>
        <source>标题与说明</source>
        <translation>Título e descrição</translation>
    </message>
    <message>
        <source>收起标题与说明</source>
        <translation>Ocultar título e descrição</translation>
    </message>
    <message>
        <source>步骤标题，例如：点击「保存」按钮</source>
        <translation>Título do passo, por exemplo: Clicar em “Salvar”</translation>
    </message>
    <message>
        <source>加粗</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>删除线</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>无序列表</source>
        <translation>Lista com marcadores</translation>
    </message>
    <message>
        <source>有序列表</source>
        <translation>Lista numerada</translation>
    </message>
    <message>
        <source>插入链接</source>
        <translation>Inserir link</translation>
    </message>
    <message>
        <source>文字颜色</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>背景色</source>
        <translation>Cor de destaque</translation>
    </message>
    <message>
        <source>清除格式</source>
        <translation>Limpar formatação</translation>
    </message>
    <message>
        <source>添加说明（可选）：这一步为什么这样做、要注意什么……</source>
        <translation>Adicione uma descrição (opcional): por que este passo, o que observar…</translation>
    </message>
    <message>
        <source>标注</source>
        <translation>Anotar</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>重置点击标记</source>
        <translation>Redefinir marca de clique</translation>
    </message>
    <message>
        <source>打码应用到所有步骤</source>
        <translation>Aplicar máscaras a todos os passos</translation>
    </message>
    <message>
        <source>先在当前步骤上用「马赛克」框住要遮住的内容，再点这里：其它步骤的同一位置也会被打码。</source>
        <translation>Primeiro enquadre com “Mosaico” o que deve ficar oculto no passo atual e clique aqui: o mesmo lugar será ocultado nos outros passos.</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Falha na exportação</translation>
    </message>
    <message>
        <source>没有可导出的步骤（全部被隐藏了）</source>
        <translation>Nenhum passo para exportar (todos ocultos)</translation>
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
        <translation>Não é possível abrir o guia: %1</translation>
    </message>
    <message>
        <source>没有可预览的步骤（全部被隐藏了）</source>
        <translation>Nenhum passo para a prévia (todos ocultos)</translation>
    </message>
    <message>
        <source>导出时放在第一页，不占步骤序号</source>
        <translation>Primeira página ao exportar, sem número de passo</translation>
    </message>
    <message>
        <source>导出时加一页封面</source>
        <translation>Adicionar capa ao exportar</translation>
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
        <translation>Por exemplo: Manual de integração</translation>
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
        <translation>Data</translation>
    </message>
    <message>
        <source>例如：2026-10-21（留空用创建日期）</source>
        <translation>2026-10-21 (vazio: criação)</translation>
    </message>
    <message>
        <source>强调色</source>
        <translation>Cor de destaque</translation>
    </message>
    <message>
        <source>徽标</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>选择徽标…</source>
        <translation>Escolher logotipo…</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>选择徽标</source>
        <translation>Escolher logotipo</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.webp *.bmp)</source>
        <translation>Imagens (*.png *.jpg *.jpeg *.webp *.bmp)</translation>
    </message>
    <message>
        <source>无法保存徽标：%1</source>
        <translation>Não é possível salvar o logotipo: %1</translation>
    </message>
    <message>
        <source>无徽标</source>
        <translation>Sem logotipo</translation>
    </message>
    <message>
        <source>无法保存裁剪后的图片，已撤销裁剪：%1</source>
        <translation>Não foi possível salvar a imagem cortada, então o corte foi desfeito: %1</translation>
    </message>
    <message>
        <source>块标题（留空显示「提示 / 警告 / 备注」）</source>
        <translation>Título do bloco (vazio mostra “Dica / Atenção / Observação”)</translation>
    </message>
    <message>
        <source>块内容：补充说明（可选）</source>
        <translation>Texto do bloco: mais detalhes (opcional)</translation>
    </message>
    <message>
        <source>链接地址（只支持 http / https）</source>
        <translation>Endereço do link (apenas http / https)</translation>
    </message>
    <message>
        <source>链接只支持 http 或 https 地址</source>
        <translation>Os links precisam ser endereços http ou https</translation>
    </message>
    <message>
        <source>撤销输入</source>
        <translation>Desfazer digitação</translation>
    </message>
    <message>
        <source>重做输入</source>
        <translation>Refazer digitação</translation>
    </message>
    <message>
        <source>展开标题与说明</source>
        <translation>Mostrar título e descrição</translation>
    </message>
    <message>
        <source>封面未启用 · 导出时不含这一页</source>
        <translation>Capa desativada · não entra na exportação</translation>
    </message>
    <message>
        <source>在下方填写内容</source>
        <translation>Preencha o conteúdo abaixo</translation>
    </message>
    <message>
        <source>在下方填写标题和说明</source>
        <translation>Preencha o título e a descrição abaixo</translation>
    </message>
    <message>
        <source>已隐藏 · 导出时跳过</source>
        <translation>Oculto · ignorado ao exportar</translation>
    </message>
    <message numerus="yes">
        <source>%n 步</source>
        <translation>
            <numerusform>%n passo</numerusform>
            <numerusform>%n passos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共 %n 步</source>
        <translation>
            <numerusform>%n passo</numerusform>
            <numerusform>%n passos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dravik::ui::StepImportDialog</name>
    <message>
        <source>从其他指南导入步骤</source>
        <translation>Importar passos de outro guia</translation>
    </message>
    <message>
        <source>选择文件夹…</source>
        <translation>Escolher pasta…</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>全不选</source>
        <translation>Desmarcar tudo</translation>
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
        <translation>Escolha a pasta de um guia</translation>
    </message>
    <message>
        <source>这个文件夹里没有操作指南（缺少 doc.json）</source>
        <translation>Esta pasta não contém um guia (falta doc.json)</translation>
    </message>
    <message>
        <source>还没有其他的操作指南。可以点「选择文件夹…」指定一份。</source>
        <translation>Ainda não há outros guias. Clique em “Escolher pasta…” para indicar um.</translation>
    </message>
    <message>
        <source>读不出这份操作指南</source>
        <translation>Não é possível ler este guia</translation>
    </message>
    <message>
        <source>（无标题）</source>
        <translation>(Sem título)</translation>
    </message>
    <message numerus="yes">
        <source>%1（%n 步）</source>
        <translation>
            <numerusform>%1 (%n passo)</numerusform>
            <numerusform>%1 (%n passos)</numerusform>
        </translation>
    </message>
    <message>
        <source>[提示块] %1</source>
        <translation>[Destaque] %1</translation>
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
        <translation>Mostrar no documento</translation>
    </message>
    <message>
        <source>在文档中隐藏</source>
        <translation>Ocultar no documento</translation>
    </message>
    <message>
        <source>提升为顶层步骤</source>
        <translation>Tornar passo principal</translation>
    </message>
    <message>
        <source>设为子步骤</source>
        <translation>Tornar subpasso</translation>
    </message>
    <message>
        <source>复制步骤</source>
        <translation>Duplicar passo</translation>
    </message>
    <message>
        <source>在下方插入文字步骤</source>
        <translation>Inserir passo de texto abaixo</translation>
    </message>
    <message>
        <source>普通文字步骤</source>
        <translation>Passo de texto simples</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Observação</translation>
    </message>
    <message>
        <source>在下方插入提示块</source>
        <translation>Inserir destaque abaixo</translation>
    </message>
    <message>
        <source>块类型</source>
        <translation>Tipo de bloco</translation>
    </message>
    <message>
        <source>删除步骤</source>
        <translation>Excluir passo</translation>
    </message>
</context>
<context>
    <name>dravik::ui::StepPreviewWindow</name>
    <message>
        <source>预览 - %1</source>
        <translation>Prévia - %1</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Prévia</translation>
    </message>
    <message>
        <source>返回编辑</source>
        <translation>Voltar à edição</translation>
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
        <translation>Documento do Word…</translation>
    </message>
    <message>
        <source>PowerPoint 演示文稿…</source>
        <translation>Apresentação do PowerPoint…</translation>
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
        <translation>Pacote SCORM 1.2…</translation>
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
        <translation>Concluído</translation>
    </message>
    <message numerus="yes">
        <source>已忽略 %n 次点击（拖拽 / 所选应用之外 / 暂停期间）</source>
        <translation>
            <numerusform>%n clique ignorado (arrastes, fora do aplicativo escolhido ou em pausa)</numerusform>
            <numerusform>%n cliques ignorados (arrastes, fora do aplicativo escolhido ou em pausa)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已暂停 · %n 步</source>
        <translation>
            <numerusform>Em pausa · %n passo</numerusform>
            <numerusform>Em pausa · %n passos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已记录 %n 步</source>
        <translation>
            <numerusform>%n passo gravado</numerusform>
            <numerusform>%n passos gravados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>丢弃已记录的 %n 个步骤？无法恢复。</source>
        <translation>
            <numerusform>Descartar o passo gravado? Não é possível desfazer.</numerusform>
            <numerusform>Descartar os %n passos gravados? Não é possível desfazer.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dravik::ui::ThicknessCapsule</name>
    <message>
        <source>线宽（悬停滚轮调整）</source>
        <translation>Espessura da linha (role com o ponteiro em cima para mudar)</translation>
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
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ToolbarLayoutEditor</name>
    <message>
        <source>按住工具拖动：在工具栏内松手 = 调整位置；拖进下方「待选工具」= 收起；拖回工具栏 = 显示。单击也可切换。收起的工具会放在截图工具栏末尾的展开箭头里。</source>
        <translation>Arraste uma ferramenta: solte-a na barra para movê-la, em “Ferramentas ocultas” para escondê-la ou de volta na barra para mostrá-la. Um clique também alterna. As ferramentas ocultas ficam atrás da seta no fim da barra.</translation>
    </message>
    <message>
        <source>工具栏配置</source>
        <translation>Personalizar barra de ferramentas</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>待选工具（拖到这里 = 收起）</source>
        <translation>Ferramentas ocultas (solte aqui para ocultar)</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ToolbarWidget</name>
    <message>
        <source>配置工具栏</source>
        <translation>Personalizar barra de ferramentas</translation>
    </message>
    <message>
        <source>展开收起的工具</source>
        <translation>Mostrar ferramentas ocultas</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Caneta</translation>
    </message>
    <message>
        <source>马克笔</source>
        <translation>Marca-texto</translation>
    </message>
    <message>
        <source>橡皮</source>
        <translation>Borracha</translation>
    </message>
    <message>
        <source>智能擦除</source>
        <translation>Borracha mágica</translation>
    </message>
    <message>
        <source>聚光灯</source>
        <translation>Holofote</translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>水印</source>
        <translation>Marca d&apos;água</translation>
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
        <translation>Reconhecer texto</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>长截图</source>
        <translation>Captura longa</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Fixar</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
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
        <translation>Carregando…</translation>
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
        <translation>Mão</translation>
    </message>
    <message>
        <source>填充箭头</source>
        <translation>Seta preenchida</translation>
    </message>
    <message>
        <source>线性箭头</source>
        <translation>Seta vazada</translation>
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
        <translation>Segue a proporção do vídeo</translation>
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
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>分割</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>删除片段</source>
        <translation>Excluir trecho</translation>
    </message>
    <message>
        <source>循环播放</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>系统声音</source>
        <translation>Som do sistema</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>缩小时间轴</source>
        <translation>Diminuir linha do tempo</translation>
    </message>
    <message>
        <source>放大时间轴</source>
        <translation>Aumentar linha do tempo</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>播放 / 暂停</source>
        <translation>Reproduzir / pausar</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>作用于当前轨道</source>
        <translation>Age na faixa atual</translation>
    </message>
    <message>
        <source>去掉分界（并进相邻片段）</source>
        <translation>Remover divisão (junta ao trecho vizinho)</translation>
    </message>
    <message>
        <source>请先加载视频</source>
        <translation>Carregue um vídeo primeiro</translation>
    </message>
    <message>
        <source>播放头此刻在被删片段上（这里已无素材），请移到要分割的片段里</source>
        <translation>O cursor de reprodução está num trecho excluído (não há nada aqui); mova-o para o trecho a dividir</translation>
    </message>
    <message>
        <source>这一段太短了，不能再分</source>
        <translation>Este trecho é curto demais para dividir</translation>
    </message>
    <message>
        <source>播放头离片段边缘太近：两端各留 %1ms 以上才能分割</source>
        <translation>O cursor está perto demais da borda: deixe mais de %1 ms de cada lado</translation>
    </message>
    <message>
        <source>这段录制里没有这条轨道</source>
        <translation>Esta gravação não tem essa faixa</translation>
    </message>
    <message>
        <source>播放头此刻在被删片段上（这里已无素材），请移到要分割的位置</source>
        <translation>O cursor de reprodução está num trecho excluído (não há nada aqui); mova-o para onde quer dividir</translation>
    </message>
    <message>
        <source>播放头离分界太近：两端各留 %1ms 以上才能分割</source>
        <translation>O cursor está perto demais de uma divisão: deixe mais de %1 ms de cada lado</translation>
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
        <translation>Exportar e criar link de compartilhamento…</translation>
    </message>
    <message>
        <source>保存为 .dravik 工程…</source>
        <translation>Salvar como projeto .dravik…</translation>
    </message>
    <message>
        <source>原画直存 · %1MB · 秒级</source>
        <translation>Fluxo original · %1 MB · segundos</translation>
    </message>
    <message>
        <source>%1Mbps · %2MB · 约%3s</source>
        <translation>%1 Mbps · %2 MB · cerca de %3 s</translation>
    </message>
    <message>
        <source>当前有叠加 / 缩放 / 背景 / 剪辑等需烧录的效果：高 = 按最高码率重编码，放大缩小也清晰；关掉这些效果则可原画直存（零损失 · 秒级）</source>
        <translation>Há efeitos que precisam ser gravados no vídeo (sobreposições, zoom, fundo, cortes): “Alta” recodifica na taxa máxima, nítido mesmo com zoom. Sem esses efeitos, o fluxo original é salvo (sem perdas, em segundos).</translation>
    </message>
    <message>
        <source>无烧录效果：选「高」= 原画直存，与预览 / 源文件完全一致，零损失、秒级完成</source>
        <translation>Nada a gravar no vídeo: “Alta” salva o fluxo original, idêntico à prévia e à origem, sem perdas e em segundos</translation>
    </message>
    <message>
        <source>声音</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>视频质量</source>
        <translation>Qualidade do vídeo</translation>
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
        <translation>Animação GIF (*.gif)</translation>
    </message>
    <message>
        <source>MP4 视频 (*.mp4)</source>
        <translation>Vídeo MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Falha na exportação</translation>
    </message>
    <message>
        <source>正在导出…（Esc 取消）</source>
        <translation>Exportando… (Esc cancela)</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>光标</source>
        <translation>Ponteiro</translation>
    </message>
    <message>
        <source>录制时的鼠标指针与点击效果</source>
        <translation>O ponteiro e os cliques da gravação</translation>
    </message>
    <message>
        <source>这段视频没有鼠标记录（用「录制并编辑」录制才会记录光标、点击和按键）。</source>
        <translation>Este vídeo não tem faixa de mouse (grave com “Gravar e editar” para guardar ponteiro, cliques e teclas).</translation>
    </message>
    <message>
        <source>显示光标</source>
        <translation>Mostrar ponteiro</translation>
    </message>
    <message>
        <source>点击效果</source>
        <translation>Efeito de clique</translation>
    </message>
    <message>
        <source>显示轨迹</source>
        <translation>Mostrar rastro</translation>
    </message>
    <message>
        <source>静止时隐藏</source>
        <translation>Ocultar quando parado</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>原色</source>
        <translation>Cor original</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>更多设置</source>
        <translation>Mais ajustes</translation>
    </message>
    <message>
        <source>行为</source>
        <translation>Comportamento</translation>
    </message>
    <message>
        <source>平滑</source>
        <translation>Suavização</translation>
    </message>
    <message>
        <source>点击弹跳</source>
        <translation>Salto no clique</translation>
    </message>
    <message>
        <source>残影</source>
        <translation>Rastro</translation>
    </message>
    <message>
        <source>边缘模糊</source>
        <translation>Desfoque das bordas</translation>
    </message>
    <message>
        <source>弹跳时长</source>
        <translation>Duração do salto</translation>
    </message>
    <message>
        <source>点击颜色</source>
        <translation>Cor do clique</translation>
    </message>
    <message>
        <source>点击涟漪</source>
        <translation>Onda do clique</translation>
    </message>
    <message>
        <source>线宽</source>
        <translation>Espessura</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>按键</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>把按下的快捷键显示在画面上</source>
        <translation>Mostra no vídeo os atalhos pressionados</translation>
    </message>
    <message>
        <source>这段视频没有按键记录，这里的设置不会生效。画面里已有的按键是「快速录制」时直接录进去的，无法再调整；想在这里调整按键，请用「录制并编辑」录制（需要「输入监控」权限，并保持「按键效果」打开）。</source>
        <translation>Este vídeo não tem faixa de teclas, então estes ajustes não têm efeito. As teclas visíveis foram gravadas na imagem pela “Gravação rápida” e não podem ser alteradas; para ajustá-las aqui, grave com “Gravar e editar” (requer monitoramento de entrada e “Teclas na tela” ligado).</translation>
    </message>
    <message>
        <source>显示按键</source>
        <translation>Mostrar teclas</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>左下</source>
        <translation>Inferior esquerdo</translation>
    </message>
    <message>
        <source>下中</source>
        <translation>Inferior central</translation>
    </message>
    <message>
        <source>右下</source>
        <translation>Inferior direito</translation>
    </message>
    <message>
        <source>也可以直接在预览里拖动按键。</source>
        <translation>Você também pode arrastar as teclas na prévia.</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Preenchimento</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>自由位置</source>
        <translation>Posição livre</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>点击处自动放大，镜头跟随光标</source>
        <translation>Aproxima onde você clica e segue o ponteiro</translation>
    </message>
    <message>
        <source>这段视频没有鼠标记录，没法自动分析。可以在时间轴「缩放」轨道上拖动，手动添加缩放段。</source>
        <translation>Este vídeo não tem faixa de mouse e não pode ser analisado. Arraste na faixa “Zoom” da linha do tempo para adicionar trechos manualmente.</translation>
    </message>
    <message>
        <source>智能缩放</source>
        <translation>Zoom inteligente</translation>
    </message>
    <message>
        <source>强度</source>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>轻</source>
        <translation>Leve</translation>
    </message>
    <message>
        <source>约 1.25 倍</source>
        <translation>Cerca de 1,25×</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>约 1.5 倍</source>
        <translation>Cerca de 1,5×</translation>
    </message>
    <message>
        <source>强</source>
        <translation>Forte</translation>
    </message>
    <message>
        <source>约 2 倍</source>
        <translation>Cerca de 2×</translation>
    </message>
    <message>
        <source>重新分析</source>
        <translation>Analisar de novo</translation>
    </message>
    <message>
        <source>添加一段</source>
        <translation>Adicionar trecho</translation>
    </message>
    <message>
        <source>选中的缩放段</source>
        <translation>Trecho de zoom selecionado</translation>
    </message>
    <message>
        <source>%1 – %2（%3 秒）</source>
        <translation>%1 – %2 (%3 s)</translation>
    </message>
    <message>
        <source>倍数</source>
        <translation>Nível de zoom</translation>
    </message>
    <message>
        <source>在预览里拖动蓝色虚线框，可以调整放大的位置。</source>
        <translation>Arraste o quadro azul tracejado na prévia para mover a área ampliada.</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>共 %1 段。点时间轴上的紫色块可以单独调整。</source>
        <translation>%1 trechos. Clique num bloco roxo da linha do tempo para ajustá-lo.</translation>
    </message>
    <message>
        <source>聚焦时长</source>
        <translation>Duração do foco</translation>
    </message>
    <message>
        <source>清除全部缩放段</source>
        <translation>Limpar todos os trechos de zoom</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>把摄像头画面合成成画中画</source>
        <translation>Sobrepõe a imagem da câmera ao vídeo</translation>
    </message>
    <message>
        <source>这段录制里没有摄像头画面。录制并编辑时在面板里打开「摄像头」，就会单独录下来；也可以现在选一段视频，合成成画中画。</source>
        <translation>Esta gravação não tem imagem de câmera. Ligue “Câmera” no painel ao usar “Gravar e editar” para gravá-la separadamente, ou escolha agora um vídeo para sobrepor.</translation>
    </message>
    <message>
        <source>选择摄像头视频…</source>
        <translation>Escolher vídeo da câmera…</translation>
    </message>
    <message>
        <source>选择摄像头视频</source>
        <translation>Escolher vídeo da câmera</translation>
    </message>
    <message>
        <source>视频 (*.mp4 *.mov *.m4v)</source>
        <translation>Vídeos (*.mp4 *.mov *.m4v)</translation>
    </message>
    <message>
        <source>无法读取这段视频</source>
        <translation>Não é possível ler este vídeo</translation>
    </message>
    <message>
        <source>显示摄像头（总开关）</source>
        <translation>Mostrar câmera (chave geral)</translation>
    </message>
    <message>
        <source>显示摄像头</source>
        <translation>Mostrar câmera</translation>
    </message>
    <message>
        <source>此片段显示摄像头</source>
        <translation>Câmera neste trecho</translation>
    </message>
    <message>
        <source>应用到所有片段</source>
        <translation>Aplicar a todos os trechos</translation>
    </message>
    <message>
        <source>想让摄像头在不同时间段有不同的位置：在时间轴「摄像头」轨道上点「分割」，再分别设置每一段。</source>
        <translation>Para mudar a posição da câmera ao longo do vídeo, clique em “Dividir” na faixa “Câmera” e ajuste cada parte.</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Arredondado</translation>
    </message>
    <message>
        <source>也可以直接在预览里拖动摄像头。</source>
        <translation>Você também pode arrastar a câmera na prévia.</translation>
    </message>
    <message>
        <source>镜像</source>
        <translation>Espelhar</translation>
    </message>
    <message>
        <source>阴影</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>系统声音与麦克风可以按时间段分别开关</source>
        <translation>Som do sistema e microfone podem ser ligados por trechos</translation>
    </message>
    <message>
        <source>这段录制里没有声音。录制时在面板里打开「系统声音」或「麦克风」，成片里就会带上对应的音轨。</source>
        <translation>Esta gravação não tem som. Ligue “Som do sistema” ou “Microfone” no painel ao gravar para incluir essas faixas.</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>此片段有声音</source>
        <translation>Som neste trecho</translation>
    </message>
    <message>
        <source>在时间轴「%1」轨道上点「分割」，就能把它按时间段分别开关。</source>
        <translation>Clique em “Dividir” na faixa “%1” da linha do tempo para ligá-la por trechos.</translation>
    </message>
    <message>
        <source>隐藏</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>开</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>保存录制工程</source>
        <translation>Salvar projeto de gravação</translation>
    </message>
    <message>
        <source>Dravik 录制 (*.dravik)</source>
        <translation>Gravação do Dravik (*.dravik)</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Não foi possível salvar</translation>
    </message>
    <message>
        <source>左上</source>
        <translation>Superior esquerdo</translation>
    </message>
    <message>
        <source>上中</source>
        <translation>Superior central</translation>
    </message>
    <message>
        <source>右上</source>
        <translation>Superior direito</translation>
    </message>
    <message>
        <source>左中</source>
        <translation>Centro esquerdo</translation>
    </message>
    <message>
        <source>右中</source>
        <translation>Centro direito</translation>
    </message>
    <message>
        <source>低 · 省空间</source>
        <translation>Baixa · arquivo menor</translation>
    </message>
    <message>
        <source>中 · 推荐</source>
        <translation>Média · recomendada</translation>
    </message>
    <message>
        <source>高 · 超高清</source>
        <translation>Alta · melhor qualidade</translation>
    </message>
    <message>
        <source>片段 %1 / %2 · %3 – %4</source>
        <translation>Trecho %1 / %2 · %3 – %4</translation>
    </message>
    <message>
        <source>撤销：%1</source>
        <translation>Desfazer: %1</translation>
    </message>
    <message>
        <source>重做：%1</source>
        <translation>Refazer: %1</translation>
    </message>
    <message>
        <source>片段边界</source>
        <translation>Bordas do clipe</translation>
    </message>
    <message>
        <source>缩放范围</source>
        <translation>Intervalo de zoom</translation>
    </message>
    <message>
        <source>添加缩放</source>
        <translation>Adicionar zoom</translation>
    </message>
    <message>
        <source>轨道分界</source>
        <translation>Limite da faixa</translation>
    </message>
    <message>
        <source>移动摄像头</source>
        <translation>Mover câmera</translation>
    </message>
    <message>
        <source>缩放焦点</source>
        <translation>Foco do zoom</translation>
    </message>
    <message>
        <source>摄像头设置</source>
        <translation>Configurações da câmera</translation>
    </message>
    <message>
        <source>摄像头开关</source>
        <translation>Câmera ligada/desligada</translation>
    </message>
    <message>
        <source>应用到全部</source>
        <translation>Aplicar a todos</translation>
    </message>
    <message>
        <source>摄像头片段</source>
        <translation>Segmento da câmera</translation>
    </message>
    <message>
        <source>声音片段</source>
        <translation>Segmento de som</translation>
    </message>
    <message>
        <source>声音开关</source>
        <translation>Som ligado/desligado</translation>
    </message>
    <message>
        <source>智能缩放开关</source>
        <translation>Zoom inteligente ligado/desligado</translation>
    </message>
    <message>
        <source>缩放强度</source>
        <translation>Intensidade do zoom</translation>
    </message>
    <message>
        <source>缩放倍数</source>
        <translation>Fator de zoom</translation>
    </message>
    <message>
        <source>清除缩放</source>
        <translation>Limpar zooms</translation>
    </message>
    <message>
        <source>自动缩放</source>
        <translation>Zoom automático</translation>
    </message>
    <message>
        <source>删除缩放</source>
        <translation>Excluir zoom</translation>
    </message>
    <message>
        <source>合并</source>
        <translation>Mesclar</translation>
    </message>
    <message>
        <source>已撤销：%1</source>
        <translation>Desfeito: %1</translation>
    </message>
    <message>
        <source>已重做：%1</source>
        <translation>Refeito: %1</translation>
    </message>
    <message>
        <source>录制里的视频无法打开：%1</source>
        <translation>Não é possível abrir o vídeo da gravação: %1</translation>
    </message>
    <message>
        <source>指针记录已损坏，读不出来：光标效果和自动缩放已略去。</source>
        <translation>A trilha do ponteiro está danificada e não pode ser lida: os efeitos do cursor e o zoom automático foram omitidos.</translation>
    </message>
    <message numerus="yes">
        <source>指针记录中有 %n 行已损坏并被略去：光标效果和自动缩放可能不完整。</source>
        <translation>
            <numerusform>%n linha da trilha do ponteiro estava danificada e foi omitida: os efeitos do cursor e o zoom automático podem estar incompletos.</numerusform>
            <numerusform>%n linhas da trilha do ponteiro estavam danificadas e foram omitidas: os efeitos do cursor e o zoom automático podem estar incompletos.</numerusform>
        </translation>
    </message>
    <message>
        <source>按键记录已损坏，读不出来：按键显示已略去。</source>
        <translation>A trilha de teclas está danificada e não pode ser lida: a exibição de teclas foi omitida.</translation>
    </message>
    <message numerus="yes">
        <source>按键记录中有 %n 行已损坏并被略去：按键显示可能不完整。</source>
        <translation>
            <numerusform>%n linha da trilha de teclas estava danificada e foi omitida: a exibição de teclas pode estar incompleta.</numerusform>
            <numerusform>%n linhas da trilha de teclas estavam danificadas e foram omitidas: a exibição de teclas pode estar incompleta.</numerusform>
        </translation>
    </message>
    <message>
        <source>视频本身可以照常编辑和导出。</source>
        <translation>O vídeo em si pode ser editado e exportado normalmente.</translation>
    </message>
    <message>
        <source>正在保存工程，保存完成后窗口会关闭…（Esc 取消）</source>
        <translation>Salvando o projeto; a janela será fechada ao terminar… (Esc cancela)</translation>
    </message>
    <message>
        <source>正在导出，请等导出完成后再保存工程。</source>
        <translation>Há uma exportação em andamento: salve o projeto quando ela terminar.</translation>
    </message>
    <message>
        <source>正在保存工程…（Esc 取消）</source>
        <translation>Salvando o projeto… (Esc cancela)</translation>
    </message>
    <message>
        <source>正在保存工程，请等保存完成后再试。</source>
        <translation>O projeto está sendo salvo: tente novamente quando terminar.</translation>
    </message>
    <message>
        <source>工程已保存</source>
        <translation>Projeto salvo</translation>
    </message>
    <message>
        <source>工程没有保存到「%1」：%2
请换一个文件夹或文件名再试；如果磁盘已满，请先腾出空间。</source>
        <translation>O projeto não foi salvo em “%1”: %2
Tente outra pasta ou outro nome de arquivo; se o disco estiver cheio, libere espaço primeiro.</translation>
    </message>
    <message>
        <source>视频文件「%1」从 %2 起已损坏，之后的画面读不出来：时间轴到 %2 为止，可以照常编辑和导出这之前的部分。录制被中断、复制或下载没有完成的文件常会这样。如果还有原文件，请重新复制一份再打开。</source>
        <translation>O arquivo de vídeo “%1” está danificado a partir de %2: nenhuma imagem depois disso pode ser lida. A linha do tempo termina em %2, e tudo antes disso pode ser editado e exportado normalmente. Isso costuma acontecer quando uma gravação foi interrompida ou uma cópia ou download não terminou. Se ainda tiver o original, copie-o de novo e abra a nova cópia.</translation>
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
        <translation>Arraste aqui para adicionar um trecho de zoom ou analise automaticamente em “Zoom” à esquerda</translation>
    </message>
</context>
<context>
    <name>dravik::ui::WelcomeWindow</name>
    <message>
        <source>欢迎使用 Dravik</source>
        <translation>Boas-vindas ao Dravik</translation>
    </message>
    <message>
        <source>极速桌面截屏工具</source>
        <translation>Capturas de tela rápidas</translation>
    </message>
    <message>
        <source>开始使用</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Dravik 常驻在系统托盘，点击图标即可截图</source>
        <translation>O Dravik fica na bandeja do sistema; clique no ícone para capturar</translation>
    </message>
    <message>
        <source>操作手册</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>随时截图</source>
        <translation>Capture quando quiser</translation>
    </message>
    <message>
        <source>按下快捷键，截取屏幕任意区域</source>
        <translation>Pressione o atalho e capture qualquer área</translation>
    </message>
    <message>
        <source>丰富标注</source>
        <translation>Anotações completas</translation>
    </message>
    <message>
        <source>矩形 · 箭头 · 画笔 · 文字 · 马赛克 · 序号 · 聚光灯 · 放大镜 · 水印</source>
        <translation>Retângulo · seta · caneta · texto · mosaico · números · holofote · lupa · marca d&apos;água</translation>
    </message>
    <message>
        <source>贴图到桌面</source>
        <translation>Fixar na área de trabalho</translation>
    </message>
    <message>
        <source>把截图钉在屏幕上，对照查看</source>
        <translation>Mantenha uma captura na tela para comparar</translation>
    </message>
    <message>
        <source>历史回溯</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>随时翻回之前的截图</source>
        <translation>Volte a capturas anteriores quando quiser</translation>
    </message>
    <message>
        <source>长截图</source>
        <translation>Captura com rolagem</translation>
    </message>
    <message>
        <source>滚动截屏，自动拼成一张长图</source>
        <translation>Role e junte tudo em uma imagem longa</translation>
    </message>
    <message>
        <source>录屏 / GIF</source>
        <translation>Gravação / GIF</translation>
    </message>
    <message>
        <source>录制屏幕任意区域，一键导出</source>
        <translation>Grave qualquer área e exporte com um clique</translation>
    </message>
    <message>
        <source>图片编辑</source>
        <translation>Editor de imagens</translation>
    </message>
    <message>
        <source>智能擦除 · 丰富背景 · 图片拼接</source>
        <translation>Apagar inteligente · fundos · junção de imagens</translation>
    </message>
    <message>
        <source>视频编辑</source>
        <translation>Editor de vídeo</translation>
    </message>
    <message>
        <source>背景 · 光标 · 摄像头 · 按键显示 · 自定义缩放</source>
        <translation>Fundos · ponteiro · câmera · teclas · zoom personalizado</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Fixar</translation>
    </message>
    <message>
        <source>上一张</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下一张</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>开启权限，Dravik 才能正常工作</source>
        <translation>Conceda as permissões para o Dravik funcionar</translation>
    </message>
    <message>
        <source>屏幕录制</source>
        <translation>Gravação de tela</translation>
    </message>
    <message>
        <source>截图和录屏必需，授权后重启 Dravik 生效</source>
        <translation>Necessária para capturas e gravações; reinicie o Dravik depois de permitir</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>Acessibilidade</translation>
    </message>
    <message>
        <source>截图时识别窗口里的按钮 / 输入框</source>
        <translation>Detecta botões e campos ao capturar</translation>
    </message>
    <message>
        <source>输入监控</source>
        <translation>Monitoramento de entrada</translation>
    </message>
    <message>
        <source>录屏时显示点击和按键效果</source>
        <translation>Mostra cliques e teclas durante a gravação</translation>
    </message>
    <message>
        <source>麦克风、摄像头：在录屏面板里点开启时，才会询问。</source>
        <translation>Microfone e câmera são pedidos quando você os liga no painel de gravação.</translation>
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
        <translation>Abrir configurações do sistema</translation>
    </message>
    <message>
        <source>不可用</source>
        <translation>Não funciona</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>在「设置 › 快捷键」中换一个组合；被其他程序占用的组合在那个程序放开后自动恢复。</source>
        <translation>Escolha outra combinação em Configurações › Atalhos. Uma combinação ocupada por outro programa volta a funcionar sozinha assim que esse programa a liberar.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>依次应用 system / zh / en，打印 app 与 Qt 自带翻译的结果后退出（诊断用）。</source>
        <translation>Aplica cada idioma por vez, mostra a tradução de um texto pelo programa e pelo Qt e sai (diagnóstico).</translation>
    </message>
    <message>
        <source>Dravik 截图 / 标注 / 贴图工具</source>
        <translation>Dravik: capturar, anotar e fixar</translation>
    </message>
    <message>
        <source>长截图截本应用自己的窗口：开一个自滚动窗口当目标，滚动后预览 / 成品必须包含滚动后的画面。</source>
        <translation>Captura com rolagem de uma janela do próprio programa: abre uma janela que rola sozinha; a prévia e o resultado devem conter o conteúdo rolado.</translation>
    </message>
    <message>
        <source>长截图截真实的截图历史页：滚动后预览 / 成品必须包含滚动后的画面。</source>
        <translation>Captura com rolagem do histórico real: a prévia e o resultado devem conter o conteúdo rolado.</translation>
    </message>
    <message>
        <source>打开设置窗口，1.2 秒后把窗口服务器合成的窗口存成 PNG 并退出（诊断用）。</source>
        <translation>Abre as configurações, salva a janela composta como PNG após 1,2 s e sai (diagnóstico).</translation>
    </message>
    <message>
        <source>打开欢迎页，1.2 秒后存成 PNG 并退出（诊断 / 界面目视检查用）。</source>
        <translation>Abre a janela de boas-vindas, salva como PNG após 1,2 s e sai (diagnóstico e revisão visual).</translation>
    </message>
    <message>
        <source>用合成图代替系统抓屏（无需屏幕录制权限，排查界面问题用）。</source>
        <translation>Usa uma imagem sintética no lugar da tela (sem permissão de gravação; para depurar a interface).</translation>
    </message>
    <message>
        <source>录屏端到端自检：选区 → 录制面板 → 开始 → 停止 → 校验成品。</source>
        <translation>Autoteste de gravação: seleção → painel → iniciar → parar → verificar o resultado.</translation>
    </message>
    <message>
        <source>录屏自检模式 quick|gif|edit。</source>
        <translation>Modo do autoteste de gravação: quick|gif|edit.</translation>
    </message>
    <message>
        <source>启动后 N 毫秒自动退出（冒烟测试用）。</source>
        <translation>Sai N milissegundos após iniciar (testes rápidos).</translation>
    </message>
    <message>
        <source>启动后直接打开设置窗口。</source>
        <translation>Abre as configurações ao iniciar.</translation>
    </message>
    <message>
        <source>启动后直接打开截图历史页。</source>
        <translation>Abre o histórico de capturas ao iniciar.</translation>
    </message>
    <message>
        <source>启动后立即发起一次截图。</source>
        <translation>Inicia uma captura logo ao abrir.</translation>
    </message>
    <message>
        <source>真屏自检：选区 → 点击工具条 → 抓取含覆盖层的屏幕，输出到目录。</source>
        <translation>Autoteste na tela real: seleção → clique na barra → captura da tela com a sobreposição na pasta.</translation>
    </message>
    <message>
        <source>长截图端到端自检（配 --fake-capture）：选区 → 长截图 → 合成抓屏滚动 → Enter 完成 → 与真值逐点比对。</source>
        <translation>Autoteste da captura com rolagem (com --fake-capture): seleção → captura → rolagem sintética → Enter → comparação pixel a pixel.</translation>
    </message>
    <message>
        <source>贴图真窗口自检：层级 / 跨 Space / 置顶 / 点击穿透 / 隐藏恢复。</source>
        <translation>Autoteste das fixações: ordem, áreas de trabalho, sempre no topo, clique através, ocultar e restaurar.</translation>
    </message>
    <message>
        <source>截图历史导航的键盘自检：真实覆盖层 + 真实全局按键，前台 / 非前台各跑一遍。</source>
        <translation>Autoteste de teclado do histórico: sobreposição e teclas globais reais, com e sem foco.</translation>
    </message>
    <message>
        <source>用户流程 QA：真实输入事件叠加多种交互并检查不变式。</source>
        <translation>QA de fluxos: entradas reais em várias interações, verificando invariantes.</translation>
    </message>
    <message>
        <source>属性栏输入框的真实键盘自检（序号框 / 水印框）。</source>
        <translation>Autoteste de teclado dos campos da barra de propriedades (número, marca d&apos;água).</translation>
    </message>
    <message>
        <source>激活状态探针：会话结束后 Dravik 是否仍是前台应用。</source>
        <translation>Sonda de ativação: o Dravik continua ativo após uma sessão?</translation>
    </message>
    <message>
        <source>多桌面探针：覆盖层是否落在当前桌面。</source>
        <translation>Sonda de áreas de trabalho: a sobreposição aparece na área atual?</translation>
    </message>
    <message>
        <source>会话中切到别的应用再回来仍能继续框选。</source>
        <translation>Depois de ir a outro aplicativo e voltar, ainda é possível selecionar.</translation>
    </message>
    <message>
        <source>多显示器多桌面探针：副屏截图时覆盖层落在副屏当前桌面。</source>
        <translation>Sonda de várias telas: uma captura na segunda tela aparece na área atual dela.</translation>
    </message>
    <message>
        <source>保存框探针：点保存后原生保存框弹着时 Dravik 仍是前台应用。</source>
        <translation>Sonda do diálogo de salvar: o Dravik continua ativo enquanto o diálogo está aberto.</translation>
    </message>
    <message>
        <source>设置开关探针：用真实 HID 鼠标点击逐个点开关，确认会翻转。</source>
        <translation>Sonda de chaves: clica em cada uma com um mouse real e verifica se alterna.</translation>
    </message>
    <message>
        <source>打印并清除系统残留的修饰键按住状态。</source>
        <translation>Mostra e solta as teclas modificadoras que o sistema acha que estão pressionadas.</translation>
    </message>
    <message>
        <source>贴图越界探针：把贴图放到屏幕外再读回几何。</source>
        <translation>Sonda fora da tela: move uma fixação para fora da tela e lê sua posição de volta.</translation>
    </message>
    <message>
        <source>窗口类 QA：设置 / 图片编辑 / 历史页逐项操作与被裁文字扫描。</source>
        <translation>QA de janelas: configurações, editor de imagens e histórico passo a passo, procurando texto cortado.</translation>
    </message>
    <message>
        <source>贴图 QA：真实 HID 双击 / 滚轮 / 拖动。</source>
        <translation>QA das fixações: cliques duplos, roda e arrastes reais.</translation>
    </message>
    <message>
        <source>视频编辑页 QA。</source>
        <translation>QA do editor de vídeo.</translation>
    </message>
    <message>
        <source>托盘菜单 QA。</source>
        <translation>QA do menu da bandeja.</translation>
    </message>
    <message>
        <source>全局热键叠加 QA。</source>
        <translation>QA dos atalhos globais.</translation>
    </message>
    <message>
        <source>中文输入法就地输入探针：开输入框 + 注入真实拼音按键，看框有没有变宽。</source>
        <translation>Sonda do método de entrada: abre um campo, envia teclas pinyin reais e verifica se ele se alarga.</translation>
    </message>
    <message>
        <source>用录制指南给「图片编辑」做一份操作指南（真实点击自己的界面）。</source>
        <translation>Grava um guia do editor de imagens clicando na própria interface.</translation>
    </message>
    <message>
        <source>step-dogfood 的标题 / 描述 JSON（{title, steps:[{title, desc}]}）。</source>
        <translation>Títulos e descrições para step-dogfood em JSON ({title, steps:[{title, desc}]}).</translation>
    </message>
    <message>
        <source>用指定语言（system / zh / en）跑这次会话，**不写回设置**（自检、界面目视检查用）。</source>
        <translation>Executa esta sessão no idioma indicado sem salvá-lo nas configurações (autotestes e revisão visual).</translation>
    </message>
    <message>
        <source>要打开的 .dravik 录制文件或图片。</source>
        <translation>Uma gravação .dravik ou imagem a abrir.</translation>
    </message>
    <message>
        <source>界面语言截图：各窗口与覆盖层逐个截图，扫描被裁文字和未翻译的中文。</source>
        <translation>Capturas por idioma: captura cada janela e a sobreposição e procura texto cortado e chinês não traduzido.</translation>
    </message>
</context>
</TS>
