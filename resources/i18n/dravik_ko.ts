<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="zh_CN">
<context>
    <name>Account</name>
    <message>
        <source>邮箱格式不正确。</source>
        <translation>이메일 형식이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>验证码不正确或已过期，请重新获取。</source>
        <translation>인증 코드가 올바르지 않거나 만료되었습니다. 다시 받아 주세요.</translation>
    </message>
    <message>
        <source>验证码错误次数过多，请重新获取验证码。</source>
        <translation>인증 코드를 너무 많이 잘못 입력했습니다. 새 코드를 받아 주세요.</translation>
    </message>
    <message>
        <source>请求太频繁，请 %1 秒后再试。</source>
        <translation>요청이 너무 많습니다. %1초 후에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>请求太频繁，请稍后再试。</source>
        <translation>요청이 너무 많습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>验证码邮件发送失败，请稍后重试。</source>
        <translation>인증 코드 메일을 보내지 못했습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>无法连接到服务器，请检查网络后重试。</source>
        <translation>서버에 연결할 수 없습니다. 네트워크를 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>登录已失效，请重新登录。</source>
        <translation>로그인이 만료되었습니다. 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>你在网页上拒绝了这次登录。</source>
        <translation>브라우저에서 이 로그인을 거부했습니다.</translation>
    </message>
    <message>
        <source>登录等待超时（确认码 10 分钟内有效），请重新点「在浏览器中登录」。</source>
        <translation>로그인 시간이 초과되었습니다(코드는 10분간 유효). ‘브라우저에서 로그인’을 다시 클릭하세요.</translation>
    </message>
    <message>
        <source>当前版本不支持浏览器登录。</source>
        <translation>이 버전은 브라우저 로그인을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>服务器返回了无法识别的结果，请稍后重试。</source>
        <translation>서버가 알 수 없는 응답을 보냈습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>操作失败（%1）。</source>
        <translation>작업에 실패했습니다(%1).</translation>
    </message>
    <message>
        <source>请先登录账号，再使用云空间分享。</source>
        <translation>클라우드 공간으로 공유하려면 먼저 로그인하세요.</translation>
    </message>
    <message>
        <source>云空间容量已满，请先删除一些文件。</source>
        <translation>클라우드 공간이 가득 찼습니다. 파일을 몇 개 삭제하세요.</translation>
    </message>
    <message>
        <source>文件太大，超过了单个文件的大小上限。</source>
        <translation>파일이 너무 큽니다. 파일 하나의 크기 제한을 넘었습니다.</translation>
    </message>
    <message>
        <source>暂不支持分享这种类型的文件。</source>
        <translation>이 형식의 파일은 아직 공유할 수 없습니다.</translation>
    </message>
    <message>
        <source>无法从这个文件生成用于安全检查的截图，请换一个文件再试。</source>
        <translation>이 파일로 안전 검사용 미리보기를 만들 수 없습니다. 다른 파일로 시도하세요.</translation>
    </message>
    <message>
        <source>这张图片没有通过自动安全检查（或已被举报），无法生成分享链接。</source>
        <translation>이 이미지는 자동 안전 검사를 통과하지 못했거나 신고되어 공유 링크를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>这张图片没有通过自动安全检查（或已被举报），无法生成分享链接。如果是误判，请联系%1。</source>
        <translation>이 이미지는 자동 안전 검사를 통과하지 못했거나 신고되어 공유 링크를 만들 수 없습니다. 잘못된 판정이라면 %1(으)로 문의하세요.</translation>
    </message>
    <message>
        <source>这个文件正在复核中，暂时不能删除。</source>
        <translation>이 파일은 검토 중이라 아직 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>密码需要 4–64 个字符。</source>
        <translation>비밀번호는 4–64자여야 합니다.</translation>
    </message>
    <message>
        <source>有效期需要在未来，且不超过 10 年。</source>
        <translation>만료일은 미래여야 하며 10년을 넘을 수 없습니다.</translation>
    </message>
    <message>
        <source>已取消上传。</source>
        <translation>업로드를 취소했습니다.</translation>
    </message>
    <message>
        <source>正在上传另一个文件，请稍后再试。</source>
        <translation>다른 파일을 업로드하는 중입니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>读取文件失败，无法上传。</source>
        <translation>파일을 읽을 수 없어 업로드하지 못했습니다.</translation>
    </message>
    <message>
        <source>未通过自动安全检查（或已被举报）</source>
        <translation>자동 안전 검사를 통과하지 못함(또는 신고됨)</translation>
    </message>
    <message>
        <source>无法生成安全检查截图</source>
        <translation>안전 검사용 미리보기를 만들 수 없음</translation>
    </message>
    <message>
        <source>文件太大</source>
        <translation>파일이 너무 큼</translation>
    </message>
    <message>
        <source>不支持这种文件类型</source>
        <translation>지원하지 않는 파일 형식</translation>
    </message>
    <message>
        <source>云空间容量已满</source>
        <translation>클라우드 공간이 가득 참</translation>
    </message>
    <message>
        <source>未登录或登录已过期</source>
        <translation>로그인하지 않았거나 로그인이 만료됨</translation>
    </message>
    <message>
        <source>网络连接失败</source>
        <translation>네트워크 연결 실패</translation>
    </message>
    <message>
        <source>没有配置在线服务。请把 DRAVIK_API_BASE 设为服务地址，再重新启动 Dravik。</source>
        <translation>온라인 서비스가 구성되어 있지 않습니다. DRAVIK_API_BASE를 서비스 주소로 설정한 뒤 Dravik을 다시 시작하세요.</translation>
    </message>
    <message>
        <source>没有配置在线服务</source>
        <translation>온라인 서비스가 구성되어 있지 않음</translation>
    </message>
</context>
<context>
    <name>BackgroundGenerator</name>
    <message>
        <source>马卡龙</source>
        <translation>마카롱</translation>
    </message>
    <message>
        <source>星空紫</source>
        <translation>별빛 보라</translation>
    </message>
    <message>
        <source>蜜桃</source>
        <translation>복숭아</translation>
    </message>
    <message>
        <source>海盐</source>
        <translation>바다 소금</translation>
    </message>
    <message>
        <source>莫兰迪</source>
        <translation>모란디</translation>
    </message>
    <message>
        <source>落日</source>
        <translation>해넘이</translation>
    </message>
    <message>
        <source>晚霞</source>
        <translation>저녁노을</translation>
    </message>
    <message>
        <source>薄荷</source>
        <translation>민트</translation>
    </message>
    <message>
        <source>薰衣草</source>
        <translation>라벤더</translation>
    </message>
    <message>
        <source>极光</source>
        <translation>오로라</translation>
    </message>
    <message>
        <source>珊瑚</source>
        <translation>코랄</translation>
    </message>
    <message>
        <source>紫夜</source>
        <translation>보랏빛 밤</translation>
    </message>
    <message>
        <source>海洋</source>
        <translation>바다</translation>
    </message>
    <message>
        <source>日落</source>
        <translation>일몰</translation>
    </message>
    <message>
        <source>森林</source>
        <translation>숲</translation>
    </message>
    <message>
        <source>赛博</source>
        <translation>사이버</translation>
    </message>
    <message>
        <source>夜幕</source>
        <translation>밤하늘</translation>
    </message>
    <message>
        <source>晨雾</source>
        <translation>아침 안개</translation>
    </message>
    <message>
        <source>复古</source>
        <translation>레트로</translation>
    </message>
    <message>
        <source>糖果</source>
        <translation>캔디</translation>
    </message>
    <message>
        <source>柔光点</source>
        <translation>부드러운 점</translation>
    </message>
    <message>
        <source>流光渐变</source>
        <translation>흐르는 그라데이션</translation>
    </message>
    <message>
        <source>美学流体</source>
        <translation>유체</translation>
    </message>
    <message>
        <source>网格阵列</source>
        <translation>격자</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>使用</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>好</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>GifEncoder</name>
    <message>
        <source>GifEncoder: 帧尺寸非法</source>
        <translation>GIF 프레임 크기가 잘못되었습니다</translation>
    </message>
    <message>
        <source>GifEncoder: 打开输出文件失败</source>
        <translation>GIF 파일을 쓰기용으로 열 수 없습니다</translation>
    </message>
    <message>
        <source>GifEncoder: 流未初始化或帧数据为空</source>
        <translation>GIF 인코더가 시작되지 않았거나 프레임이 비어 있습니다</translation>
    </message>
    <message>
        <source>GifEncoder: 帧尺寸与流不一致</source>
        <translation>프레임 크기가 GIF와 일치하지 않습니다</translation>
    </message>
    <message>
        <source>GifEncoder: 帧量化失败</source>
        <translation>프레임을 GIF 색상으로 변환할 수 없습니다</translation>
    </message>
    <message>
        <source>GifEncoder: 帧列表为空</source>
        <translation>GIF로 만들 프레임이 없습니다</translation>
    </message>
    <message>
        <source>GifEncoder: 帧尺寸不一致</source>
        <translation>GIF 프레임의 크기가 서로 다릅니다</translation>
    </message>
    <message>
        <source>GifEncoder: 帧像素缓冲不足（byteLength &lt; width*height*bpp）</source>
        <translation>GIF 프레임의 픽셀 데이터가 부족합니다</translation>
    </message>
    <message>
        <source>GifEncoder: 写入输出文件失败</source>
        <translation>GIF 파일을 쓸 수 없습니다</translation>
    </message>
</context>
<context>
    <name>HotkeyEdit</name>
    <message>
        <source>请按下新的快捷键…</source>
        <translation>새 단축키를 누르세요…</translation>
    </message>
    <message>
        <source>未设置</source>
        <translation>설정 안 됨</translation>
    </message>
</context>
<context>
    <name>LinuxAutoStart</name>
    <message>
        <source>写入自启动文件失败</source>
        <translation>자동 시작 파일을 쓰지 못했습니다</translation>
    </message>
</context>
<context>
    <name>LinuxCamera</name>
    <message>
        <source>摄像头无法使用：请确认已接入摄像头，并确认当前用户有权访问视频设备（video 组）</source>
        <translation>카메라를 사용할 수 없습니다. 카메라가 연결되어 있고 현재 사용자가 비디오 장치를 쓸 수 있는지(video 그룹) 확인하세요</translation>
    </message>
    <message>
        <source>摄像头没有在预览</source>
        <translation>카메라가 미리보기 중이 아닙니다</translation>
    </message>
    <message>
        <source>摄像头没有录到画面</source>
        <translation>카메라 화면이 녹화되지 않았습니다</translation>
    </message>
</context>
<context>
    <name>LinuxScreenRecorder</name>
    <message>
        <source>找不到要录制的显示器</source>
        <translation>녹화할 디스플레이를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>录制区域无效</source>
        <translation>녹화 영역이 올바르지 않습니다</translation>
    </message>
    <message>
        <source>抓取屏幕失败</source>
        <translation>화면을 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>录制区域太小</source>
        <translation>녹화 영역이 너무 작습니다</translation>
    </message>
    <message>
        <source>无法录制麦克风：%1</source>
        <translation>마이크를 녹음할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>写入视频失败</source>
        <translation>동영상을 쓰지 못했습니다</translation>
    </message>
    <message>
        <source>这次录制没有系统声音：%1。请确认声音服务（PulseAudio）在运行，并有播放设备。</source>
        <translation>이번 녹화에는 시스템 소리가 없습니다: %1. 사운드 서버(PulseAudio)가 실행 중이고 재생 장치가 있는지 확인하세요.</translation>
    </message>
</context>
<context>
    <name>LongCaptureLoss</name>
    <message>
        <source>长截图可能不完整</source>
        <translation>캡처가 불완전할 수 있습니다</translation>
    </message>
    <message>
        <source>有些行未能拼接，在图中灰色条带处缺失。请放慢滚动，重新截图。</source>
        <translation>일부 행을 잇지 못해 회색 띠 부분이 빠졌습니다. 더 천천히 스크롤해 다시 캡처하세요.</translation>
    </message>
    <message>
        <source>有些行位置不确定，可能缺失或重复。请放慢滚动，重新截图。</source>
        <translation>일부 행의 위치가 불확실해 빠지거나 중복됐을 수 있습니다. 더 천천히 스크롤해 다시 캡처하세요.</translation>
    </message>
</context>
<context>
    <name>LongCaptureStitcher</name>
    <message>
        <source>长截图占用的内存已达到上限，之后滚动的内容没有拼入</source>
        <translation>스크롤 캡처가 메모리 한도에 도달했습니다. 이후 스크롤한 내용은 포함되지 않았습니다</translation>
    </message>
    <message>
        <source>长截图已达到 %1 像素高的上限，之后滚动的内容没有拼入</source>
        <translation>스크롤 캡처가 높이 한도(%1픽셀)에 도달했습니다. 이후 스크롤한 내용은 포함되지 않았습니다</translation>
    </message>
    <message>
        <source>内存不足，长截图无法完成拼接</source>
        <translation>메모리가 부족해 스크롤 캡처를 완성할 수 없습니다</translation>
    </message>
    <message>
        <source>屏幕分辨率已改变，之后滚动的内容没有拼入</source>
        <translation>화면 해상도가 바뀌었습니다. 이후 스크롤한 내용은 포함되지 않았습니다</translation>
    </message>
    <message>
        <source>部分内容未能拼入，长截图可能不完整；请放慢滚动后重新截图</source>
        <translation>일부 내용을 이어 붙이지 못했습니다. 캡처가 불완전할 수 있습니다. 더 천천히 스크롤하여 다시 캡처하세요</translation>
    </message>
</context>
<context>
    <name>OcrEngine</name>
    <message>
        <source>本版本不含文字识别组件：运行 scripts/fetch_ocr_models.sh 安装模型，或将模型放入 %1</source>
        <translation>이 빌드에는 텍스트 인식이 포함되어 있지 않습니다. scripts/fetch_ocr_models.sh를 실행해 모델을 설치하거나 모델을 %1에 넣으세요</translation>
    </message>
    <message>
        <source>缺少 OCR 模型文件：%1（运行 scripts/fetch_ocr_models.sh）</source>
        <translation>텍스트 인식 모델 파일이 없습니다: %1(scripts/fetch_ocr_models.sh를 실행하세요)</translation>
    </message>
    <message>
        <source>无法读取 %1</source>
        <translation>%1을(를) 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>rec 字典为空：%1</source>
        <translation>인식 사전이 비어 있습니다: %1</translation>
    </message>
    <message>
        <source>加载 OCR 模型失败：%1</source>
        <translation>텍스트 인식 모델을 불러오지 못했습니다: %1</translation>
    </message>
    <message>
        <source>引擎未就绪</source>
        <translation>텍스트 인식이 준비되지 않았습니다</translation>
    </message>
    <message>
        <source>图像太小</source>
        <translation>이미지가 너무 작습니다</translation>
    </message>
    <message>
        <source>内存不足，无法转换图像</source>
        <translation>메모리가 부족해 이미지를 변환할 수 없습니다</translation>
    </message>
    <message>
        <source>找不到 OCR 模型（运行 scripts/fetch_ocr_models.sh 下载到 models/ocr/）</source>
        <translation>텍스트 인식 모델을 찾을 수 없습니다(scripts/fetch_ocr_models.sh를 실행해 models/ocr/에 내려받으세요)</translation>
    </message>
    <message>
        <source>加载 OCR 模型失败</source>
        <translation>텍스트 인식 모델을 불러오지 못했습니다</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>%1失败（%2）</source>
        <translation>%1 실패(%2)</translation>
    </message>
    <message>
        <source>打开系统声音</source>
        <translation>시스템 소리 열기</translation>
    </message>
    <message>
        <source>打开麦克风</source>
        <translation>마이크 열기</translation>
    </message>
    <message>
        <source>没有可用的播放设备</source>
        <translation>사용할 수 있는 재생 장치가 없습니다</translation>
    </message>
    <message>
        <source>没有可用的麦克风</source>
        <translation>사용할 수 있는 마이크가 없습니다</translation>
    </message>
    <message>
        <source>没有音频片段</source>
        <translation>오디오 클립이 없습니다</translation>
    </message>
    <message>
        <source>没有可用的音轨</source>
        <translation>사용할 수 있는 오디오 트랙이 없습니다</translation>
    </message>
    <message>
        <source>没有这条音轨</source>
        <translation>해당 오디오 트랙이 없습니다</translation>
    </message>
    <message>
        <source>FFmpeg：%1失败（%2）</source>
        <translation>FFmpeg: %1 실패(%2)</translation>
    </message>
    <message>
        <source>设置解码输出格式</source>
        <translation>디코더 출력 형식 설정</translation>
    </message>
    <message>
        <source>读不到视频画面</source>
        <translation>동영상 화면을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>无法定位到起点</source>
        <translation>시작 위치로 이동할 수 없습니다</translation>
    </message>
    <message>
        <source>读不到第一帧</source>
        <translation>첫 프레임을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>视频尺寸无效</source>
        <translation>동영상 크기가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>创建写入器</source>
        <translation>기록기 만들기</translation>
    </message>
    <message>
        <source>添加视频流</source>
        <translation>비디오 스트림 추가</translation>
    </message>
    <message>
        <source>设置输入格式</source>
        <translation>입력 형식 설정</translation>
    </message>
    <message>
        <source>开始写入</source>
        <translation>쓰기 시작</translation>
    </message>
    <message>
        <source>写入器没有打开</source>
        <translation>기록기가 열려 있지 않습니다</translation>
    </message>
    <message>
        <source>收尾</source>
        <translation>파일 마무리</translation>
    </message>
    <message>
        <source>没有要写入的片段</source>
        <translation>쓸 내용이 없습니다</translation>
    </message>
    <message>
        <source>写入视频失败</source>
        <translation>동영상을 쓰지 못했습니다</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>读取流信息</source>
        <translation>스트림 정보 읽기</translation>
    </message>
    <message>
        <source>查找视频流</source>
        <translation>비디오 스트림 찾기</translation>
    </message>
    <message>
        <source>创建输出</source>
        <translation>출력 만들기</translation>
    </message>
    <message>
        <source>添加音频流</source>
        <translation>오디오 스트림 추가</translation>
    </message>
    <message>
        <source>无法混合音轨</source>
        <translation>오디오 트랙을 섞지 못했습니다</translation>
    </message>
    <message>
        <source>创建文件</source>
        <translation>파일 만들기</translation>
    </message>
    <message>
        <source>定位</source>
        <translation>탐색</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>읽기</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>쓰기</translation>
    </message>
    <message>
        <source>编码音频</source>
        <translation>오디오 인코딩</translation>
    </message>
    <message>
        <source>读取视频</source>
        <translation>동영상 읽기</translation>
    </message>
    <message>
        <source>完成写入</source>
        <translation>파일 마무리</translation>
    </message>
    <message>
        <source>原画直存只能保存一段连续的范围</source>
        <translation>원본 스트림 저장은 연속된 한 구간만 가능합니다</translation>
    </message>
    <message>
        <source>无法载入媒体组件（FFmpeg），请重新安装 Dravik</source>
        <translation>미디어 구성 요소(FFmpeg)를 불러올 수 없습니다. Dravik을 다시 설치하세요</translation>
    </message>
    <message>
        <source>找不到文件「%1」：它可能已被移动或删除。</source>
        <translation>파일 ‘%1’을(를) 찾을 수 없습니다. 이동되었거나 삭제되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>没有读取文件「%1」的权限。</source>
        <translation>파일 ‘%1’을(를) 읽을 권한이 없습니다.</translation>
    </message>
    <message>
        <source>「%1」是文件夹，不是视频文件。</source>
        <translation>‘%1’은(는) 폴더이며 동영상 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>视频文件「%1」不完整或已损坏，读不出它的格式：录制被中断、复制或下载没有完成的文件常会这样。如果还有原文件，请重新复制一份再打开。</source>
        <translation>동영상 파일 ‘%1’이(가) 불완전하거나 손상되어 형식을 읽을 수 없습니다. 녹화가 중단되었거나 복사 또는 다운로드가 끝나지 않은 파일에서 자주 생깁니다. 원본이 있다면 다시 복사한 뒤 새 복사본을 여세요.</translation>
    </message>
    <message>
        <source>「%1」里没有视频画面（可能只有声音）：请选择一个视频文件。</source>
        <translation>‘%1’에는 영상이 없습니다(소리만 있을 수 있습니다). 동영상 파일을 선택하세요.</translation>
    </message>
    <message>
        <source>不支持这个视频的编码格式（%1）：请先用其他程序把它转成 H.264 编码的 MP4，再打开。</source>
        <translation>이 동영상의 코덱(%1)은 지원하지 않습니다. 먼저 다른 프로그램으로 H.264 MP4로 변환한 뒤 여세요.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>图像缺失</source>
        <translation>이미지 없음</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>저장됨</translation>
    </message>
    <message>
        <source>已贴图</source>
        <translation>고정됨</translation>
    </message>
    <message>
        <source>已编辑</source>
        <translation>편집됨</translation>
    </message>
    <message>
        <source>已导入</source>
        <translation>가져옴</translation>
    </message>
    <message>
        <source>已分享</source>
        <translation>공유됨</translation>
    </message>
    <message>
        <source>录屏</source>
        <translation>화면 녹화</translation>
    </message>
    <message>
        <source>录制指南</source>
        <translation>단계 가이드 기록</translation>
    </message>
    <message>
        <source>已导出</source>
        <translation>내보냄</translation>
    </message>
    <message>
        <source>未完成</source>
        <translation>미완료</translation>
    </message>
    <message>
        <source>点击移除标签「%1」</source>
        <translation>클릭하여 ‘%1’ 태그 제거</translation>
    </message>
    <message>
        <source>噪点</source>
        <translation>노이즈</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>배율</translation>
    </message>
    <message>
        <source>格宽</source>
        <translation>셀 너비</translation>
    </message>
    <message>
        <source>格高</source>
        <translation>셀 높이</translation>
    </message>
    <message>
        <source>振幅</source>
        <translation>진폭</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>둥근 모서리</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>외곽선</translation>
    </message>
    <message>
        <source>画布旋转</source>
        <translation>캔버스 회전</translation>
    </message>
    <message>
        <source>单元旋转</source>
        <translation>셀 회전</translation>
    </message>
    <message>
        <source>波动</source>
        <translation>물결</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>불투명도</translation>
    </message>
    <message>
        <source>把当前颜色加进色板</source>
        <translation>현재 색을 팔레트에 추가</translation>
    </message>
    <message>
        <source>左：原来的颜色&#x3000;右：现在的颜色</source>
        <translation>왼쪽: 이전 색&#x3000;오른쪽: 현재 색</translation>
    </message>
    <message>
        <source>取色：点一下，再点画面上任意位置吸取颜色（Esc 取消）</source>
        <translation>색 가져오기: 여기를 클릭한 다음 화면의 아무 곳이나 클릭하세요(Esc로 취소)</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>指南</source>
        <translation>가이드</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>캡처</translation>
    </message>
    <message>
        <source>今天</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>近三天</source>
        <translation>최근 3일</translation>
    </message>
    <message>
        <source>近 7 天</source>
        <translation>최근 7일</translation>
    </message>
    <message>
        <source>以上</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>自定义颜色</source>
        <translation>사용자 지정 색</translation>
    </message>
    <message>
        <source>原色</source>
        <translation>원래 색</translation>
    </message>
    <message numerus="yes">
        <source>%n 步</source>
        <translation>
            <numerusform>%n단계</numerusform>
        </translation>
    </message>
    <message>
        <source>导出 HTML</source>
        <translation>HTML 내보내기</translation>
    </message>
    <message>
        <source>HTML 文档 (*.html)</source>
        <translation>HTML 문서 (*.html)</translation>
    </message>
    <message>
        <source>导出 PDF</source>
        <translation>PDF 내보내기</translation>
    </message>
    <message>
        <source>PDF 文档 (*.pdf)</source>
        <translation>PDF 문서 (*.pdf)</translation>
    </message>
    <message>
        <source>导出 Markdown</source>
        <translation>Markdown 내보내기</translation>
    </message>
    <message>
        <source>Markdown 文档 (*.md)</source>
        <translation>Markdown 문서 (*.md)</translation>
    </message>
    <message>
        <source>导出 Word</source>
        <translation>Word 내보내기</translation>
    </message>
    <message>
        <source>Word 文档 (*.docx)</source>
        <translation>Word 문서 (*.docx)</translation>
    </message>
    <message>
        <source>导出 PowerPoint</source>
        <translation>PowerPoint 내보내기</translation>
    </message>
    <message>
        <source>PowerPoint 演示文稿 (*.pptx)</source>
        <translation>PowerPoint 프레젠테이션 (*.pptx)</translation>
    </message>
    <message>
        <source>导出 SCORM 课件包</source>
        <translation>SCORM 패키지 내보내기</translation>
    </message>
    <message>
        <source>SCORM 1.2 课件包 (*.zip)</source>
        <translation>SCORM 1.2 패키지 (*.zip)</translation>
    </message>
    <message>
        <source>导出 JSON</source>
        <translation>JSON 내보내기</translation>
    </message>
    <message>
        <source>JSON 文件 (*.json)</source>
        <translation>JSON 파일 (*.json)</translation>
    </message>
</context>
<context>
    <name>QStyledItemDelegate</name>
    <message>
        <source>（未命名）</source>
        <translation>(제목 없음)</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>适应窗口</source>
        <translation>창에 맞추기</translation>
    </message>
    <message>
        <source>原始大小（100%）</source>
        <translation>실제 크기(100%)</translation>
    </message>
</context>
<context>
    <name>SaveService</name>
    <message>
        <source>没有可保存的图片</source>
        <translation>저장할 이미지가 없습니다</translation>
    </message>
    <message>
        <source>未指定保存目录</source>
        <translation>저장 폴더가 지정되지 않았습니다</translation>
    </message>
    <message>
        <source>无法创建目录：%1</source>
        <translation>폴더를 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <source>写入文件失败：%1</source>
        <translation>파일을 쓰지 못했습니다: %1</translation>
    </message>
    <message>
        <source>磁盘已满。请腾出空间，或在设置的「保存」页换一个保存位置。</source>
        <translation>디스크가 가득 찼습니다. 공간을 확보하거나 설정의 &apos;저장&apos; 페이지에서 다른 저장 위치를 선택하세요.</translation>
    </message>
    <message>
        <source>没有写入这个文件夹的权限。请在设置的「保存」页换一个保存位置。</source>
        <translation>이 폴더에 쓸 권한이 없습니다. 설정의 &apos;저장&apos; 페이지에서 다른 저장 위치를 선택하세요.</translation>
    </message>
    <message>
        <source>这个文件夹在只读的磁盘上。请在设置的「保存」页换一个保存位置。</source>
        <translation>이 폴더는 읽기 전용 디스크에 있습니다. 설정의 &apos;저장&apos; 페이지에서 다른 저장 위치를 선택하세요.</translation>
    </message>
    <message>
        <source>文件超过了系统允许的大小。</source>
        <translation>파일이 시스템에서 허용하는 크기를 넘었습니다.</translation>
    </message>
    <message>
        <source>写入文件失败：%1
%2</source>
        <translation>파일을 쓰지 못했습니다: %1
%2</translation>
    </message>
</context>
<context>
    <name>ShareSettingsDialog</name>
    <message>
        <source>永不过期</source>
        <translation>만료 없음</translation>
    </message>
    <message>
        <source>%1 到期</source>
        <translation>%1 만료</translation>
    </message>
    <message>
        <source>已于 %1 过期</source>
        <translation>%1에 만료됨</translation>
    </message>
</context>
<context>
    <name>StepExport</name>
    <message>
        <source>无法创建图片目录：%1</source>
        <translation>이미지 폴더를 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <source>无法写入图片：%1</source>
        <translation>이미지를 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>无法生成 PDF</source>
        <translation>PDF를 만들지 못했습니다</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>팁</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>zh-CN</source>
        <translation>ko</translation>
    </message>
    <message numerus="yes">
        <source>共 %n 步</source>
        <translation>
            <numerusform>총 %n단계</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StepTitle</name>
    <message>
        <source>按钮</source>
        <translation>버튼</translation>
    </message>
    <message>
        <source>下拉菜单</source>
        <translation>드롭다운 메뉴</translation>
    </message>
    <message>
        <source>菜单项</source>
        <translation>메뉴 항목</translation>
    </message>
    <message>
        <source>菜单</source>
        <translation>메뉴</translation>
    </message>
    <message>
        <source>单选按钮</source>
        <translation>라디오 버튼</translation>
    </message>
    <message>
        <source>链接</source>
        <translation>링크</translation>
    </message>
    <message>
        <source>输入框</source>
        <translation>입력란</translation>
    </message>
    <message>
        <source>标签页</source>
        <translation>탭</translation>
    </message>
    <message>
        <source>列表项</source>
        <translation>목록 항목</translation>
    </message>
    <message>
        <source>按下按键</source>
        <translation>키 누르기</translation>
    </message>
    <message>
        <source>按下 %1</source>
        <translation>%1 누르기</translation>
    </message>
    <message>
        <source>在 %1 中按下 %2</source>
        <translation>%1에서 %2 누르기</translation>
    </message>
    <message>
        <source>双击</source>
        <translation>더블클릭</translation>
    </message>
    <message>
        <source>右键点击</source>
        <translation>오른쪽 클릭</translation>
    </message>
    <message>
        <source>点击</source>
        <translation>클릭</translation>
    </message>
    <message>
        <source>在 %1 中双击</source>
        <translation>%1에서 더블클릭</translation>
    </message>
    <message>
        <source>在 %1 中右键点击</source>
        <translation>%1에서 오른쪽 클릭</translation>
    </message>
    <message>
        <source>在 %1 中点击</source>
        <translation>%1에서 클릭</translation>
    </message>
    <message>
        <source>双击「%1」</source>
        <translation>‘%1’ 더블클릭</translation>
    </message>
    <message>
        <source>双击「%1」%2</source>
        <translation>‘%1’ %2 더블클릭</translation>
    </message>
    <message>
        <source>右键点击「%1」</source>
        <translation>‘%1’ 오른쪽 클릭</translation>
    </message>
    <message>
        <source>右键点击「%1」%2</source>
        <translation>‘%1’ %2 오른쪽 클릭</translation>
    </message>
    <message>
        <source>点击「%1」</source>
        <translation>‘%1’ 클릭</translation>
    </message>
    <message>
        <source>点击「%1」%2</source>
        <translation>‘%1’ %2 클릭</translation>
    </message>
    <message>
        <source>如何使用 %1</source>
        <translation>%1 사용 방법</translation>
    </message>
    <message>
        <source>操作指南 %1</source>
        <translation>단계 가이드 %1</translation>
    </message>
</context>
<context>
    <name>WelcomeArt</name>
    <message>
        <source>上一张截图</source>
        <translation>이전 캡처</translation>
    </message>
    <message>
        <source>回到当前</source>
        <translation>현재로 돌아가기</translation>
    </message>
</context>
<context>
    <name>WindowChrome</name>
    <message>
        <source>最小化</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>최대화</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>ZipWriter</name>
    <message>
        <source>有文件在打包时发生了变化，请稍后重试</source>
        <translation>패키지를 만드는 동안 파일이 변경되었습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>dravik::AppController</name>
    <message>
        <source>截图失败</source>
        <translation>캡처하지 못했습니다</translation>
    </message>
    <message>
        <source>保存失败：%1</source>
        <translation>저장하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation>설정을 바꾸지 못했습니다</translation>
    </message>
    <message>
        <source>链接已更新</source>
        <translation>링크를 업데이트했습니다</translation>
    </message>
    <message>
        <source> · 已设置密码</source>
        <translation> · 비밀번호 있음</translation>
    </message>
    <message>
        <source> · 无密码</source>
        <translation> · 비밀번호 없음</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>작업에 실패했습니다</translation>
    </message>
    <message>
        <source>链接已失效</source>
        <translation>링크를 비활성화했습니다</translation>
    </message>
    <message>
        <source>访客将无法再打开，云端文件仍保留</source>
        <translation>방문자는 더 이상 열 수 없으며, 파일은 클라우드 공간에 남습니다</translation>
    </message>
    <message>
        <source>Dravik · 上传完成</source>
        <translation>Dravik · 업로드 완료</translation>
    </message>
    <message>
        <source>Dravik · 正在上传 %1%</source>
        <translation>Dravik · 업로드 중 %1%</translation>
    </message>
    <message>
        <source>正在上传…</source>
        <translation>업로드 중…</translation>
    </message>
    <message>
        <source>上传完成</source>
        <translation>업로드 완료</translation>
    </message>
    <message>
        <source>Dravik 录屏 %1.%2</source>
        <translation>Dravik 화면 녹화 %1.%2</translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation>업로드 실패</translation>
    </message>
    <message>
        <source>选择要编辑的图片</source>
        <translation>편집할 이미지 선택</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</source>
        <translation>이미지 (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>열지 못했습니다</translation>
    </message>
    <message>
        <source>无法读取图片：%1</source>
        <translation>이미지를 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>截图历史</source>
        <translation>캡처 기록</translation>
    </message>
    <message>
        <source>图像文件已不存在，已从历史中移除这条记录</source>
        <translation>이미지 파일이 더 이상 없어 기록에서 항목을 제거했습니다</translation>
    </message>
    <message>
        <source>该历史记录的图像文件缺失</source>
        <translation>이 기록의 이미지 파일이 없습니다</translation>
    </message>
    <message>
        <source>与「%1」冲突</source>
        <translation>‘%1’과(와) 충돌</translation>
    </message>
    <message>
        <source>Dravik 快捷键注册失败</source>
        <translation>Dravik 단축키를 등록하지 못했습니다</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>剪贴板里没有可贴的内容</source>
        <translation>클립보드에 고정할 내용이 없습니다</translation>
    </message>
    <message>
        <source>录屏失败</source>
        <translation>화면 녹화 실패</translation>
    </message>
    <message>
        <source>摄像头不可用</source>
        <translation>카메라를 사용할 수 없음</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>캡처 저장</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg)</source>
        <translation>이미지 (*.png *.jpg)</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>파일이 이미 있습니다</translation>
    </message>
    <message>
        <source>“%1”已存在，要替换它吗？</source>
        <translation>‘%1’이(가) 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation>다른 이름으로 저장…</translation>
    </message>
    <message>
        <source>放弃</source>
        <translation>버리기</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>저장하지 못했습니다</translation>
    </message>
    <message>
        <source>换个位置保存这张截图？</source>
        <translation>이 캡처를 다른 곳에 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>저장됨</translation>
    </message>
    <message>
        <source>录制指南</source>
        <translation>단계 가이드 기록</translation>
    </message>
    <message>
        <source>请先结束当前的截图或录屏。</source>
        <translation>현재 캡처나 화면 녹화를 먼저 끝내세요.</translation>
    </message>
    <message>
        <source>操作指南已保存，可在托盘「最近的指南」里打开。</source>
        <translation>단계 가이드를 저장했습니다. 트레이 메뉴의 ‘최근 가이드’에서 열 수 있습니다.</translation>
    </message>
    <message>
        <source>操作指南</source>
        <translation>단계 가이드</translation>
    </message>
    <message>
        <source>无法打开操作指南：%1</source>
        <translation>단계 가이드를 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>整个屏幕</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>选择区域…</source>
        <translation>영역 선택…</translation>
    </message>
    <message>
        <source>只记录某个应用：</source>
        <translation>특정 앱만 기록:</translation>
    </message>
    <message>
        <source>还没有操作指南</source>
        <translation>아직 단계 가이드가 없습니다</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>캡처</translation>
    </message>
    <message>
        <source>长截图</source>
        <translation>스크롤 캡처</translation>
    </message>
    <message>
        <source>文字识别</source>
        <translation>텍스트 인식</translation>
    </message>
    <message>
        <source>停止录屏</source>
        <translation>화면 녹화 중지</translation>
    </message>
    <message>
        <source>录屏</source>
        <translation>화면 녹화</translation>
    </message>
    <message>
        <source>指南录制范围</source>
        <translation>단계 가이드 기록 범위</translation>
    </message>
    <message>
        <source>贴图剪贴板</source>
        <translation>클립보드 고정</translation>
    </message>
    <message>
        <source>关闭所有贴图</source>
        <translation>모든 고정 이미지 닫기</translation>
    </message>
    <message>
        <source>取消贴图点击穿透</source>
        <translation>고정 이미지의 클릭 통과 해제</translation>
    </message>
    <message>
        <source>截图历史…</source>
        <translation>캡처 기록…</translation>
    </message>
    <message>
        <source>图片编辑…</source>
        <translation>이미지 편집기…</translation>
    </message>
    <message>
        <source>打开录像…</source>
        <translation>녹화 열기…</translation>
    </message>
    <message>
        <source>最近的指南</source>
        <translation>최근 가이드</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>使用指南…</source>
        <translation>사용자 가이드…</translation>
    </message>
    <message>
        <source>发送反馈…</source>
        <translation>피드백 보내기…</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <source>退出 Dravik</source>
        <translation>Dravik 종료</translation>
    </message>
    <message>
        <source>图片编辑</source>
        <translation>이미지 편집기</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n 个文件上传完成</source>
        <translation>
            <numerusform>파일 %n개 업로드 완료</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 条链接已复制</source>
        <translation>
            <numerusform>링크 %n개 복사됨</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1（%n 步）</source>
        <translation>
            <numerusform>%1(%n단계)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>停止录制指南（%n 步）</source>
        <translation>
            <numerusform>단계 가이드 기록 중지(%n단계)</numerusform>
        </translation>
    </message>
    <message>
        <source>打开系统设置</source>
        <translation>시스템 설정 열기</translation>
    </message>
    <message>
        <source>稍后</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>需要屏幕录制权限</source>
        <translation>화면 기록 권한 필요</translation>
    </message>
    <message>
        <source>Dravik 需要「屏幕录制」权限才能截图。</source>
        <translation>Dravik이 캡처하려면 화면 기록 권한이 필요합니다.</translation>
    </message>
    <message>
        <source>请在桌面的 设置 → 隐私 → 屏幕共享 中允许 Dravik 录制屏幕，然后重新触发截图（部分桌面需要重新登录）。</source>
        <translation>데스크톱의 설정 → 개인 정보 → 화면 공유에서 Dravik의 화면 녹화를 허용한 다음 다시 캡처하세요(일부 데스크톱은 다시 로그인해야 합니다).</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>삭제하지 못했습니다</translation>
    </message>
    <message>
        <source>已从云端删除</source>
        <translation>클라우드에서 삭제했습니다</translation>
    </message>
    <message>
        <source>链接已失效，本机历史记录仍保留</source>
        <translation>링크를 비활성화했습니다. 이 컴퓨터의 기록은 남습니다</translation>
    </message>
    <message>
        <source>重命名失败</source>
        <translation>이름을 바꾸지 못했습니다</translation>
    </message>
    <message>
        <source>已重命名</source>
        <translation>이름을 바꿨습니다</translation>
    </message>
    <message>
        <source>「%1」未通过自动安全检查，链接已失效。</source>
        <translation>‘%1’이(가) 자동 안전 검사를 통과하지 못해 링크를 비활성화했습니다.</translation>
    </message>
    <message>
        <source>%1 个文件未通过自动安全检查，链接已失效。</source>
        <translation>파일 %1개가 자동 안전 검사를 통과하지 못해 링크를 비활성화했습니다.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>分享链接已被下架</source>
        <translation>공유 링크가 내려갔습니다</translation>
    </message>
    <message>
        <source>导出完成</source>
        <translation>내보내기 완료</translation>
    </message>
    <message>
        <source>无法打开录像</source>
        <translation>녹화를 열 수 없습니다</translation>
    </message>
    <message>
        <source>打开录像</source>
        <translation>녹화 열기</translation>
    </message>
    <message>
        <source>Dravik 录制 / 视频 (*.dravik *.mp4 *.mov)</source>
        <translation>Dravik 녹화 / 동영상 (*.dravik *.mp4 *.mov)</translation>
    </message>
    <message>
        <source>分享失败</source>
        <translation>공유 실패</translation>
    </message>
    <message numerus="yes">
        <source>上次录屏意外中断，已恢复 %n 段录像（最后约一秒可能缺失），可在截图历史中打开；文件在 %1</source>
        <translation>
            <numerusform>지난 녹화가 중단되었습니다. 녹화 %n개를 복구했습니다(마지막 약 1초가 빠졌을 수 있습니다). 캡처 기록에서 열 수 있으며 파일 위치: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>上次录屏意外中断，已恢复 %n 段录像（最后约一秒可能缺失），文件在 %1</source>
        <translation>
            <numerusform>지난 녹화가 중단되었습니다. 녹화 %n개를 복구했습니다(마지막 약 1초가 빠졌을 수 있습니다). 파일 위치: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 段中断的录屏没有可用的画面，已删除。</source>
        <translation>
            <numerusform>중단된 녹화 %n개에 쓸 수 있는 영상이 없어 삭제했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>上次导出没有完成，未保存：%1。未完成的临时文件已删除，请重新导出。</source>
        <translation>지난 내보내기가 끝나지 않아 저장되지 않았습니다: %1. 완료되지 않은 임시 파일은 삭제했습니다. 다시 내보내 주세요.</translation>
    </message>
    <message>
        <source>已恢复上次中断的工作</source>
        <translation>중단된 작업을 복구했습니다</translation>
    </message>
    <message>
        <source>%1 不可用</source>
        <translation>%1 사용 불가</translation>
    </message>
    <message>
        <source>%1
在「设置 › 快捷键」中换一个组合；被其他程序占用的组合在那个程序放开后自动恢复。</source>
        <translation>%1
설정 › 단축키에서 다른 조합을 선택하세요. 다른 프로그램이 사용 중인 조합은 그 프로그램이 놓아 주면 자동으로 다시 작동합니다.</translation>
    </message>
    <message>
        <source>录制的部分内容无法读取</source>
        <translation>녹화의 일부를 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>正在生成 PDF…</source>
        <translation>PDF 만드는 중…</translation>
    </message>
    <message>
        <source>未能写入剪贴板，请点“复制链接”重试</source>
        <translation>복사되지 않음: ‘링크 복사’를 다시 누르세요</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>복사 실패</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>클립보드에 쓸 수 없습니다. 다시 시도하세요</translation>
    </message>
    <message>
        <source>上次把录屏转成 GIF 时程序意外退出，GIF 没有保存下来。录像本身是完整的，已放进截图历史：在那里打开它，用「导出为 GIF 动图…」重新生成。文件在 %1</source>
        <translation>마지막 화면 녹화를 GIF로 변환하는 중에 Dravik이 예기치 않게 종료되어 GIF가 저장되지 않았습니다. 녹화 자체는 온전하며 캡처 기록에 있습니다. 거기에서 열고 「GIF로 내보내기…」를 선택해 GIF를 다시 만드세요. 파일: %1</translation>
    </message>
    <message>
        <source>上次把录屏转成 GIF 时程序意外退出，GIF 没有保存下来。录像本身是完整的，文件在 %1：用托盘菜单的「打开录像…」打开它，再用「导出为 GIF 动图…」重新生成。</source>
        <translation>마지막 화면 녹화를 GIF로 변환하는 중에 Dravik이 예기치 않게 종료되어 GIF가 저장되지 않았습니다. 녹화 자체는 온전합니다. 파일: %1. 시스템 트레이 메뉴의 「녹화 열기…」로 열고 「GIF로 내보내기…」를 선택해 GIF를 다시 만드세요.</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>파일을 열 수 없습니다</translation>
    </message>
    <message>
        <source>这是一个文件夹。Dravik 只能打开图片和录像（.dravik、.mp4、.mov）。</source>
        <translation>폴더입니다. Dravik은 이미지와 녹화(.dravik, .mp4, .mov)만 열 수 있습니다.</translation>
    </message>
    <message>
        <source>这不是普通文件。Dravik 只能打开图片和录像（.dravik、.mp4、.mov）。</source>
        <translation>일반 파일이 아닙니다. Dravik은 이미지와 녹화(.dravik, .mp4, .mov)만 열 수 있습니다.</translation>
    </message>
    <message>
        <source>已保存到 %1</source>
        <translation>%1에 저장했습니다</translation>
    </message>
</context>
<context>
    <name>dravik::ImageLoad</name>
    <message>
        <source>图片太大，无法打开（%1 × %2）</source>
        <translation>이미지가 너무 커서 열 수 없습니다(%1 × %2)</translation>
    </message>
    <message>
        <source>无法读取此文件：文件不存在或无权访问</source>
        <translation>이 파일을 읽을 수 없습니다: 파일이 없거나 접근 권한이 없습니다</translation>
    </message>
    <message>
        <source>无法读取此文件：不是图片</source>
        <translation>이 파일을 읽을 수 없습니다: 이미지가 아닙니다</translation>
    </message>
    <message>
        <source>无法读取此图片：文件已损坏或不完整</source>
        <translation>이 이미지를 읽을 수 없습니다: 파일이 손상되었거나 불완전합니다</translation>
    </message>
    <message>
        <source>无法打开图片</source>
        <translation>이미지를 열 수 없습니다</translation>
    </message>
    <message>
        <source>剪贴板里没有图片</source>
        <translation>클립보드에 이미지가 없습니다</translation>
    </message>
</context>
<context>
    <name>dravik::RecordController</name>
    <message>
        <source>摄像头无法录制：%1</source>
        <translation>카메라로 녹화할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>未授予输入监控权限：本次录制不会记录鼠标 / 按键。请允许 Dravik 读取键盘和鼠标事件后重新录制。</source>
        <translation>입력 모니터링이 허용되지 않아 이번 녹화에는 마우스와 키가 기록되지 않습니다. Dravik이 키보드와 마우스 이벤트를 읽도록 허용한 후 다시 녹화하세요.</translation>
    </message>
    <message>
        <source>录制失败</source>
        <translation>녹화 실패</translation>
    </message>
    <message>
        <source>没有找到可用的麦克风：请接入麦克风，并在声音设置里选择它作为输入设备</source>
        <translation>사용할 수 있는 마이크를 찾을 수 없습니다. 마이크를 연결하고 소리 설정에서 입력 장치로 선택하세요</translation>
    </message>
    <message>
        <source>保存 GIF</source>
        <translation>GIF 저장</translation>
    </message>
    <message>
        <source>保存录像</source>
        <translation>녹화 저장</translation>
    </message>
    <message>
        <source>GIF 动图 (*.gif)</source>
        <translation>GIF 애니메이션 (*.gif)</translation>
    </message>
    <message>
        <source>MP4 视频 (*.mp4)</source>
        <translation>MP4 동영상 (*.mp4)</translation>
    </message>
    <message>
        <source>无法写入：%1</source>
        <translation>쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>正在合成 GIF…</source>
        <translation>GIF 만드는 중…</translation>
    </message>
    <message>
        <source>GIF 合成失败：%1</source>
        <translation>GIF를 만들지 못했습니다: %1</translation>
    </message>
    <message>
        <source>这次录制没有麦克风声音：没有找到可用的麦克风。请接入麦克风，并在声音设置里把它选为输入设备。</source>
        <translation>이번 녹화에는 마이크 소리가 없습니다: 사용할 수 있는 마이크를 찾을 수 없습니다. 마이크를 연결하고 사운드 설정에서 입력 장치로 선택하세요.</translation>
    </message>
    <message>
        <source>摄像头不可用</source>
        <translation>카메라를 사용할 수 없음</translation>
    </message>
    <message>
        <source>录制声音</source>
        <translation>녹화 오디오</translation>
    </message>
    <message>
        <source>录屏权限</source>
        <translation>화면 녹화 권한</translation>
    </message>
</context>
<context>
    <name>dravik::StepRecordController</name>
    <message>
        <source>录制指南需要「输入监控」权限来记录点击：请在 系统设置 → 隐私与安全性 → 输入监控 里勾选 Dravik，然后重试。</source>
        <translation>단계 가이드가 클릭을 기록하려면 입력 모니터링 권한이 필요합니다. Dravik의 입력 모니터링을 허용한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>无法创建操作指南目录</source>
        <translation>단계 가이드 폴더를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>整个屏幕</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>选区 %1×%2</source>
        <translation>선택 영역 %1×%2</translation>
    </message>
    <message>
        <source>无法开始取帧（需要「屏幕录制」权限）</source>
        <translation>프레임 가져오기를 시작할 수 없습니다(화면 녹화 권한 필요)</translation>
    </message>
    <message>
        <source>无法监听鼠标点击</source>
        <translation>마우스 클릭을 감지할 수 없습니다</translation>
    </message>
    <message>
        <source>无法保存第 %1 步的截图：%2</source>
        <translation>%1단계 캡처를 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>无法保存操作指南，已录制的截图保留在：%1</source>
        <translation>단계 가이드를 저장할 수 없습니다. 기록한 캡처는 %1에 남아 있습니다</translation>
    </message>
</context>
<context>
    <name>dravik::WatermarkShape</name>
    <message>
        <source>上午</source>
        <translation>오전</translation>
    </message>
    <message>
        <source>下午</source>
        <translation>오후</translation>
    </message>
    <message>
        <source>平铺</source>
        <translation>바둑판식</translation>
    </message>
    <message>
        <source>右下角</source>
        <translation>오른쪽 아래</translation>
    </message>
    <message>
        <source>左下角</source>
        <translation>왼쪽 아래</translation>
    </message>
    <message>
        <source>右上角</source>
        <translation>오른쪽 위</translation>
    </message>
    <message>
        <source>左上角</source>
        <translation>왼쪽 위</translation>
    </message>
    <message>
        <source>顶部居中</source>
        <translation>위쪽 가운데</translation>
    </message>
    <message>
        <source>底部居中</source>
        <translation>아래쪽 가운데</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>가운데</translation>
    </message>
    <message>
        <source>年月日</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>时分秒</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>年</source>
        <translation>연</translation>
    </message>
    <message>
        <source>月</source>
        <translation>월</translation>
    </message>
    <message>
        <source>日</source>
        <translation>일</translation>
    </message>
    <message>
        <source>时</source>
        <translation>시</translation>
    </message>
    <message>
        <source>12时</source>
        <translation>시(12시간제)</translation>
    </message>
    <message>
        <source>分</source>
        <translation>분</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>초</translation>
    </message>
    <message>
        <source>上午/下午</source>
        <translation>오전/오후</translation>
    </message>
</context>
<context>
    <name>dravik::platform::LinuxGlobalHotkey</name>
    <message>
        <source>按键组合无效</source>
        <translation>키 조합이 올바르지 않습니다</translation>
    </message>
    <message>
        <source>不支持的按键</source>
        <translation>지원하지 않는 키입니다</translation>
    </message>
    <message>
        <source>无法安装键盘钩子（错误码 %1）</source>
        <translation>키보드 후크를 설치할 수 없습니다(오류 %1)</translation>
    </message>
    <message>
        <source>该组合键已被其他程序占用</source>
        <translation>다른 프로그램이 이 조합을 사용하고 있습니다</translation>
    </message>
</context>
<context>
    <name>dravik::platform::LinuxInputMonitor</name>
    <message>
        <source>无法安装键鼠监听</source>
        <translation>키보드와 마우스 감지를 시작할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>dravik::platform::LinuxScreenCapturer</name>
    <message>
        <source>抓取屏幕失败：%1</source>
        <translation>화면을 가져오지 못했습니다: %1</translation>
    </message>
</context>
<context>
    <name>dravik::platform::LinuxUpdater</name>
    <message>
        <source>检查更新失败：%1</source>
        <translation>업데이트를 확인하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>当前已是最新版本。</source>
        <translation>최신 버전입니다.</translation>
    </message>
    <message>
        <source>下载地址必须使用 HTTPS</source>
        <translation>다운로드 주소는 HTTPS를 사용해야 합니다</translation>
    </message>
    <message>
        <source>更新没有有效的签名</source>
        <translation>업데이트에 유효한 서명이 없습니다</translation>
    </message>
    <message>
        <source>下载更新失败：%1</source>
        <translation>업데이트를 내려받지 못했습니다: %1</translation>
    </message>
    <message>
        <source>下载的更新未通过签名校验，已丢弃。</source>
        <translation>내려받은 업데이트가 서명 검사를 통과하지 못해 삭제했습니다.</translation>
    </message>
    <message>
        <source>无法写入 %1</source>
        <translation>%1에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>新版本 %1 已下载并通过签名校验，保存在：
%2
请退出 Dravik 后用系统的软件包工具安装。</source>
        <translation>새 버전 %1을(를) 내려받고 서명을 확인했습니다. 저장 위치:
%2
Dravik을 종료한 후 시스템의 패키지 도구로 설치하세요.</translation>
    </message>
    <message>
        <source>Dravik 更新</source>
        <translation>Dravik 업데이트</translation>
    </message>
</context>
<context>
    <name>dravik::record::Package</name>
    <message>
        <source>无法把录制解压到临时文件夹 %1：磁盘可能已满，或者没有写入权限。请腾出磁盘空间后再试。</source>
        <translation>녹화를 임시 폴더 %1에 풀 수 없습니다. 디스크가 가득 찼거나 쓰기 권한이 없을 수 있습니다. 디스크 공간을 확보한 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>「%1」不是完整的 Dravik 录制：文件可能已损坏，或者复制、下载没有完成。如果还有原文件，请重新复制一份再打开。</source>
        <translation>‘%1’은(는) 완전한 Dravik 녹화가 아닙니다. 파일이 손상되었거나 복사 또는 다운로드가 끝나지 않았을 수 있습니다. 원본이 있다면 다시 복사한 뒤 새 복사본을 여세요.</translation>
    </message>
    <message>
        <source>找不到文件「%1」：它可能已被移动或删除。</source>
        <translation>파일 ‘%1’을(를) 찾을 수 없습니다. 이동되었거나 삭제되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>没有读取文件「%1」的权限。</source>
        <translation>파일 ‘%1’을(를) 읽을 권한이 없습니다.</translation>
    </message>
    <message>
        <source>「%1」里没有视频，无法打开：它可能不是 Dravik 保存的录制，或者已损坏。</source>
        <translation>‘%1’에는 동영상이 없어 열 수 없습니다. Dravik으로 저장한 녹화가 아니거나 손상되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>保存已取消。</source>
        <translation>저장을 취소했습니다.</translation>
    </message>
    <message>
        <source>不能把工程保存在录制本身的视频文件上：请换一个文件名。</source>
        <translation>녹화 자체의 동영상 파일에 프로젝트를 덮어 저장할 수 없습니다. 다른 파일 이름을 지정하세요.</translation>
    </message>
</context>
<context>
    <name>dravik::ui::AttributeBar</name>
    <message>
        <source>系统默认</source>
        <translation>시스템 기본값</translation>
    </message>
    <message>
        <source>更多颜色</source>
        <translation>다른 색</translation>
    </message>
    <message>
        <source>当前颜色</source>
        <translation>현재 색</translation>
    </message>
    <message>
        <source>粗细</source>
        <translation>두께</translation>
    </message>
    <message>
        <source>水印文字，点右侧时钟插入时间</source>
        <translation>워터마크 텍스트. 오른쪽 시계를 클릭하면 시간을 넣습니다</translation>
    </message>
    <message>
        <source>插入时间</source>
        <translation>시간 넣기</translation>
    </message>
    <message>
        <source>水印排布方式</source>
        <translation>워터마크 배치</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>불투명도</translation>
    </message>
    <message>
        <source>字号</source>
        <translation>글꼴 크기</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>타원</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>화살표</translation>
    </message>
    <message>
        <source>楔形</source>
        <translation>쐐기형</translation>
    </message>
    <message>
        <source>空心</source>
        <translation>속 빈</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>직선</translation>
    </message>
    <message>
        <source>双向</source>
        <translation>양방향</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>펜</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>영역</translation>
    </message>
    <message>
        <source>智能整行：划过文字自动标记整行（需要文字识别）</source>
        <translation>스마트 줄: 텍스트를 훑으면 줄 전체를 표시합니다(텍스트 인식 필요)</translation>
    </message>
    <message>
        <source>智能整行</source>
        <translation>스마트 줄</translation>
    </message>
    <message>
        <source>点击或拖动，擦除碰到的标注</source>
        <translation>클릭하거나 끌어서 닿은 주석 지우기</translation>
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
        <translation>번호: 바꾸면 뒤 번호가 자동으로 이어집니다(번호를 선택하지 않으면 다음에 놓을 번호)</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>모자이크</translation>
    </message>
    <message>
        <source>模糊</source>
        <translation>흐리게</translation>
    </message>
    <message>
        <source>模糊强度</source>
        <translation>흐림 강도</translation>
    </message>
    <message>
        <source>马赛克块大小</source>
        <translation>모자이크 블록 크기</translation>
    </message>
    <message>
        <source>只删主体，保留框内的背景</source>
        <translation>대상만 지우고 상자 안 배경은 유지</translation>
    </message>
    <message>
        <source>整个框都补掉</source>
        <translation>상자 전체 채우기</translation>
    </message>
    <message>
        <source>淡</source>
        <translation>연하게</translation>
    </message>
    <message>
        <source>中</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>深</source>
        <translation>진하게</translation>
    </message>
    <message>
        <source>在画面上滚轮调整放大倍数</source>
        <translation>화면에서 휠을 굴려 배율 조정</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>외곽선</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>배경</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>둥근 모서리</translation>
    </message>
</context>
<context>
    <name>dravik::ui::BackgroundPanel</name>
    <message>
        <source>背景</source>
        <translation>배경</translation>
    </message>
    <message>
        <source>无</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>不使用背景</source>
        <translation>배경 없음</translation>
    </message>
    <message>
        <source>纯色</source>
        <translation>단색</translation>
    </message>
    <message>
        <source>渐变</source>
        <translation>그라데이션</translation>
    </message>
    <message>
        <source>生成的渐变背景</source>
        <translation>생성한 그라데이션 배경</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>使用照片作背景</source>
        <translation>사진을 배경으로 사용</translation>
    </message>
    <message>
        <source>模糊</source>
        <translation>흐리게</translation>
    </message>
    <message>
        <source>模糊当前图片作背景</source>
        <translation>이 이미지를 흐리게 해서 배경으로 사용</translation>
    </message>
    <message>
        <source>未使用背景。下方的内边距 / 圆角 / 阴影仍可调整。</source>
        <translation>배경 없음. 아래의 여백, 둥근 모서리, 그림자는 조정할 수 있습니다.</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>색</translation>
    </message>
    <message>
        <source>照片</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>已选择照片 · 点击更换</source>
        <translation>사진 선택됨 · 클릭하여 변경</translation>
    </message>
    <message>
        <source>上传照片</source>
        <translation>사진 올리기</translation>
    </message>
    <message>
        <source>模糊程度</source>
        <translation>흐림 정도</translation>
    </message>
    <message>
        <source>轻度</source>
        <translation>약하게</translation>
    </message>
    <message>
        <source>深度</source>
        <translation>강하게</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>选择模糊背景图片</source>
        <translation>흐리게 할 배경 이미지 선택</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>이미지 (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>比例</source>
        <translation>비율</translation>
    </message>
    <message>
        <source>边距</source>
        <translation>바깥 여백</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>둥근 모서리</translation>
    </message>
    <message>
        <source>阴影</source>
        <translation>그림자</translation>
    </message>
    <message>
        <source>内边距</source>
        <translation>여백</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>高</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>随机配色</source>
        <translation>무작위 색상</translation>
    </message>
    <message>
        <source>重置全部</source>
        <translation>모두 초기화</translation>
    </message>
    <message>
        <source>选择背景照片</source>
        <translation>배경 사진 선택</translation>
    </message>
    <message>
        <source>图片主色</source>
        <translation>이미지 색상</translation>
    </message>
    <message>
        <source>配色</source>
        <translation>색 구성</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>种子  %1</source>
        <translation>시드  %1</translation>
    </message>
    <message>
        <source>随机</source>
        <translation>무작위</translation>
    </message>
    <message>
        <source>无背景</source>
        <translation>배경 없음</translation>
    </message>
    <message>
        <source>自己</source>
        <translation>이 이미지</translation>
    </message>
    <message>
        <source>用这张图自己（模糊后）当背景</source>
        <translation>이 이미지 자체를 흐리게 해서 배경으로 사용</translation>
    </message>
    <message>
        <source>系统壁纸</source>
        <translation>배경 화면</translation>
    </message>
    <message>
        <source>把当前桌面壁纸作为背景</source>
        <translation>현재 바탕 화면 배경을 배경으로 사용</translation>
    </message>
    <message>
        <source>我的照片</source>
        <translation>내 사진</translation>
    </message>
    <message>
        <source>点击更换照片</source>
        <translation>클릭하여 사진 변경</translation>
    </message>
    <message>
        <source>选择一张自己的照片作为背景</source>
        <translation>내 사진을 배경으로 선택</translation>
    </message>
    <message>
        <source>画面</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>更多设置</source>
        <translation>추가 설정</translation>
    </message>
</context>
<context>
    <name>dravik::ui::BusyCard</name>
    <message>
        <source>已复制</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>复制链接</source>
        <translation>링크 복사</translation>
    </message>
    <message>
        <source>设置密码</source>
        <translation>비밀번호 설정</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>복사 실패</translation>
    </message>
</context>
<context>
    <name>dravik::ui::CaptureOverlay</name>
    <message>
        <source>%1 收在这里，点箭头展开，还可自行配置</source>
        <translation>%1은(는) 여기에 숨겨져 있습니다. 화살표를 클릭하면 보이며 도구 모음을 직접 구성할 수도 있습니다</translation>
    </message>
    <message>
        <source>长截图没有拼出内容，再次操作将输出当前选区</source>
        <translation>스크롤 캡처로 이어 붙인 내용이 없습니다. 다시 실행하면 현재 선택 영역을 내보냅니다</translation>
    </message>
    <message>
        <source>请先框选要拼接的区域</source>
        <translation>먼저 이어 붙일 영역을 선택하세요</translation>
    </message>
    <message>
        <source>选区太小，长截图需要一块足够大的区域</source>
        <translation>선택 영역이 너무 작습니다. 스크롤 캡처에는 충분히 큰 영역이 필요합니다</translation>
    </message>
    <message>
        <source>没有拼出内容：滚动页面后再试</source>
        <translation>이어 붙인 내용이 없습니다. 페이지를 스크롤한 후 다시 시도하세요</translation>
    </message>
    <message>
        <source>Shift 切换 · C 复制</source>
        <translation>Shift 전환 · C 복사</translation>
    </message>
    <message>
        <source>滚轮</source>
        <translation>휠</translation>
    </message>
    <message>
        <source>调整粗细</source>
        <translation>두께 조정</translation>
    </message>
    <message>
        <source>Shift + 拖拽</source>
        <translation>Shift + 끌기</translation>
    </message>
    <message>
        <source>保持正方形</source>
        <translation>정사각형 유지</translation>
    </message>
    <message>
        <source>保持正圆</source>
        <translation>정원 유지</translation>
    </message>
    <message>
        <source>起点到光标画直线</source>
        <translation>시작점에서 포인터까지 직선 그리기</translation>
    </message>
    <message>
        <source>拖拽</source>
        <translation>끌기</translation>
    </message>
    <message>
        <source>框选范围，整块高亮</source>
        <translation>영역을 선택해 통째로 강조</translation>
    </message>
    <message>
        <source>点击 / 拖动</source>
        <translation>클릭 / 끌기</translation>
    </message>
    <message>
        <source>擦除碰到的标注</source>
        <translation>닿은 주석 지우기</translation>
    </message>
    <message>
        <source>点击</source>
        <translation>클릭</translation>
    </message>
    <message>
        <source>添加序号</source>
        <translation>번호 추가</translation>
    </message>
    <message>
        <source>给选中的序号输入文字</source>
        <translation>선택한 번호에 텍스트 입력</translation>
    </message>
    <message>
        <source>调整字号</source>
        <translation>글꼴 크기 조정</translation>
    </message>
    <message>
        <source>框选要打码的区域</source>
        <translation>가릴 영역 선택</translation>
    </message>
    <message>
        <source>调整马赛克 / 模糊强度</source>
        <translation>모자이크 / 흐림 강도 조정</translation>
    </message>
    <message>
        <source>框选</source>
        <translation>영역 선택</translation>
    </message>
    <message>
        <source>用周围背景覆盖遮住内容</source>
        <translation>주변 배경으로 내용을 덮기</translation>
    </message>
    <message>
        <source>框选高亮区域，周围压暗</source>
        <translation>강조할 영역을 선택하면 주변이 어두워짐</translation>
    </message>
    <message>
        <source>正方形 / 正圆</source>
        <translation>정사각형 / 정원</translation>
    </message>
    <message>
        <source>输入文字</source>
        <translation>텍스트 입력</translation>
    </message>
    <message>
        <source>在属性栏输入后立即出现水印</source>
        <translation>속성 표시줄에 입력하면 바로 워터마크가 나타납니다</translation>
    </message>
    <message>
        <source>点击时间块</source>
        <translation>시간 블록 클릭</translation>
    </message>
    <message>
        <source>插入当前时间（退格整块删除）</source>
        <translation>현재 시간 넣기(Backspace로 블록 전체 삭제)</translation>
    </message>
    <message>
        <source>调整透明度</source>
        <translation>불투명도 조정</translation>
    </message>
    <message>
        <source>Shift + 滚轮</source>
        <translation>Shift + 휠</translation>
    </message>
    <message>
        <source>调整大小</source>
        <translation>크기 조정</translation>
    </message>
    <message>
        <source>框选要放大的区域</source>
        <translation>확대할 영역 선택</translation>
    </message>
    <message>
        <source>调整放大倍数</source>
        <translation>배율 조정</translation>
    </message>
    <message>
        <source>添加文字</source>
        <translation>텍스트 추가</translation>
    </message>
    <message>
        <source>快速录制</source>
        <translation>빠른 녹화</translation>
    </message>
    <message>
        <source>光标 / 点击 / 按键录进画面，录完弹出保存框</source>
        <translation>포인터, 클릭, 키를 영상에 기록하고 끝나면 저장 위치를 묻습니다</translation>
    </message>
    <message>
        <source>录制 GIF</source>
        <translation>GIF 녹화</translation>
    </message>
    <message>
        <source>同上，录完自动转成动图</source>
        <translation>위와 같고, 끝나면 GIF로 변환합니다</translation>
    </message>
    <message>
        <source>录制并编辑</source>
        <translation>녹화 후 편집</translation>
    </message>
    <message>
        <source>光标 / 按键不烧录进画面，录完进编辑页加特效</source>
        <translation>포인터와 키를 영상에 새기지 않고, 끝나면 편집기에서 효과를 넣습니다</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>调整录制范围</source>
        <translation>녹화 영역 조정</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>녹화 중지</translation>
    </message>
    <message>
        <source>取消录屏</source>
        <translation>화면 녹화 취소</translation>
    </message>
    <message>
        <source>拖拽文字</source>
        <translation>텍스트 끌기</translation>
    </message>
    <message>
        <source>像文本一样选中（可跨行）</source>
        <translation>텍스트처럼 선택(여러 줄 가능)</translation>
    </message>
    <message>
        <source>点击文字</source>
        <translation>텍스트 클릭</translation>
    </message>
    <message>
        <source>选中整行（Ctrl / Shift 多选）</source>
        <translation>줄 전체 선택(Ctrl / Shift로 여러 개)</translation>
    </message>
    <message>
        <source>复制所选文字（没选 = 全部）</source>
        <translation>선택한 텍스트 복사(선택이 없으면 전체)</translation>
    </message>
    <message>
        <source>关闭文字识别</source>
        <translation>텍스트 인식 닫기</translation>
    </message>
    <message>
        <source>取消截图</source>
        <translation>캡처 취소</translation>
    </message>
    <message>
        <source>快速复制</source>
        <translation>빠른 복사</translation>
    </message>
    <message>
        <source>框选全屏</source>
        <translation>전체 화면 선택</translation>
    </message>
    <message>
        <source>复制选区</source>
        <translation>선택 영역 복사</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>캡처 저장</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>上一个历史截图</source>
        <translation>이전 기록 캡처</translation>
    </message>
    <message>
        <source>下一个历史截图</source>
        <translation>다음 기록 캡처</translation>
    </message>
    <message>
        <source>请先拖拽选定识别区域</source>
        <translation>먼저 끌어서 인식할 영역을 선택하세요</translation>
    </message>
    <message>
        <source>正在识别...</source>
        <translation>인식 중…</translation>
    </message>
    <message>
        <source>文字识别失败，请重试</source>
        <translation>텍스트 인식에 실패했습니다. 다시 시도하세요</translation>
    </message>
    <message>
        <source>未识别到文字，请重试</source>
        <translation>텍스트를 찾지 못했습니다. 다시 시도하세요</translation>
    </message>
    <message>
        <source>已复制全部文字</source>
        <translation>모든 텍스트를 복사했습니다</translation>
    </message>
    <message>
        <source>已复制所选文字</source>
        <translation>선택한 텍스트를 복사했습니다</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>클립보드에 쓸 수 없습니다. 다시 시도하세요</translation>
    </message>
    <message>
        <source>现在滚动页面，滚完按 Enter</source>
        <translation>지금 페이지를 스크롤하고 끝나면 Enter를 누르세요</translation>
    </message>
    <message>
        <source>有些行没能拼上：往回滚动，再慢一些</source>
        <translation>행이 빠지고 있습니다: 되돌려서 더 천천히 스크롤하세요</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ColorBoard</name>
    <message>
        <source>十六进制颜色值（例如 F93442）</source>
        <translation>16진수 색상 값(예: F93442)</translation>
    </message>
    <message>
        <source>色板</source>
        <translation>팔레트</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>恢复成默认的 10 个预设色（自己加的、删掉的、排过序的都还原）</source>
        <translation>기본 10가지 색으로 되돌리기(추가, 삭제, 순서 변경 모두 되돌림)</translation>
    </message>
    <message>
        <source>色板是空的：点 ＋ 加入当前颜色，或点「重置」恢复默认。按住色块拖动可以调整顺序</source>
        <translation>팔레트가 비어 있습니다. ＋를 눌러 현재 색을 추가하거나 ‘초기화’로 기본값을 되돌리세요. 색을 끌어 순서를 바꿀 수 있습니다</translation>
    </message>
</context>
<context>
    <name>dravik::ui::EditCanvas</name>
    <message>
        <source>裁切区域无效</source>
        <translation>자르기 영역이 올바르지 않습니다</translation>
    </message>
    <message>
        <source>裁剪完成</source>
        <translation>잘랐습니다</translation>
    </message>
</context>
<context>
    <name>dravik::ui::EditHomeWindow</name>
    <message>
        <source>点击选择图片，或把图片拖到这里</source>
        <translation>클릭해 이미지를 선택하거나 여기로 끌어 놓으세요</translation>
    </message>
    <message>
        <source>支持 PNG / JPG / WebP / BMP / GIF</source>
        <translation>PNG / JPG / WebP / BMP / GIF 지원</translation>
    </message>
    <message>
        <source>图片编辑</source>
        <translation>이미지 편집기</translation>
    </message>
    <message>
        <source>选一张图片开始：加背景、裁剪、拼接、标注，一次完成。</source>
        <translation>이미지를 골라 시작하세요. 배경, 자르기, 이어 붙이기, 주석을 한곳에서 할 수 있습니다.</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>이미지 선택</translation>
    </message>
    <message>
        <source>从剪贴板打开</source>
        <translation>클립보드에서 열기</translation>
    </message>
    <message>
        <source>最近的截图</source>
        <translation>최근 캡처</translation>
    </message>
    <message>
        <source>查看全部</source>
        <translation>모두 보기</translation>
    </message>
    <message>
        <source>还没有截图历史。截一张图，它就会出现在这里。</source>
        <translation>아직 캡처 기록이 없습니다. 캡처하면 여기에 나타납니다.</translation>
    </message>
    <message>
        <source>查看全部（%1）</source>
        <translation>모두 보기(%1)</translation>
    </message>
    <message>
        <source>%1（图像缺失）</source>
        <translation>%1(이미지 없음)</translation>
    </message>
    <message>
        <source>删除这条历史</source>
        <translation>이 기록 삭제</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>这张截图和它的文件会被删除，无法恢复。</source>
        <translation>이 캡처와 파일이 삭제되며 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>삭제하지 못했습니다</translation>
    </message>
    <message>
        <source>这条历史没有删除，它可能已不存在，或文件无法写入。</source>
        <translation>기록이 삭제되지 않았습니다. 이미 없거나 파일에 쓸 수 없을 수 있습니다.</translation>
    </message>
    <message>
        <source>选择要编辑的图片</source>
        <translation>편집할 이미지 선택</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</source>
        <translation>이미지 (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</translation>
    </message>
</context>
<context>
    <name>dravik::ui::EditNoticeBar</name>
    <message>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>dravik::ui::EditWindow</name>
    <message>
        <source>图片编辑</source>
        <translation>이미지 편집기</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>适应窗口</source>
        <translation>창에 맞추기</translation>
    </message>
    <message>
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message>
        <source>展开侧边栏</source>
        <translation>사이드바 표시</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>업로드</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>收起侧边栏</source>
        <translation>사이드바 숨기기</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>자르기</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>배경</translation>
    </message>
    <message>
        <source>拼接</source>
        <translation>이어 붙이기</translation>
    </message>
    <message>
        <source>标注</source>
        <translation>주석</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>选择一个工具后，在这里调整它的样式。</source>
        <translation>도구를 선택하면 여기에서 스타일을 조정할 수 있습니다.</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>스타일</translation>
    </message>
    <message>
        <source>比例</source>
        <translation>비율</translation>
    </message>
    <message>
        <source>自由</source>
        <translation>자유</translation>
    </message>
    <message>
        <source>原始</source>
        <translation>원본</translation>
    </message>
    <message>
        <source>旋转与翻转</source>
        <translation>회전 및 뒤집기</translation>
    </message>
    <message>
        <source>向左旋转 90°</source>
        <translation>왼쪽으로 90° 회전</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>좌우 뒤집기</translation>
    </message>
    <message>
        <source>旋转图片</source>
        <translation>이미지 회전</translation>
    </message>
    <message>
        <source>旋转需要先将背景和标注合成到图片上，合成后背景和标注将无法编辑。是否继续？</source>
        <translation>회전하면 먼저 배경과 주석이 이미지에 합쳐지며 이후에는 편집할 수 없습니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>镜像翻转</source>
        <translation>이미지 뒤집기</translation>
    </message>
    <message>
        <source>翻转需要先将背景和标注合成到图片上，合成后背景和标注将无法编辑。是否继续？</source>
        <translation>뒤집으면 먼저 배경과 주석이 이미지에 합쳐지며 이후에는 편집할 수 없습니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>合并</source>
        <translation>합치기</translation>
    </message>
    <message>
        <source>留在拼接</source>
        <translation>이어 붙이기에 머물기</translation>
    </message>
    <message>
        <source>先合并成一张图片</source>
        <translation>먼저 이미지 하나로 합치기</translation>
    </message>
    <message>
        <source>裁剪和旋转要先把拼接的图片合并成一张图片，图片之间的空隙会变成透明。合并后就不能再单独调整每张图的位置和大小了。</source>
        <translation>자르거나 회전하려면 먼저 이어 붙인 이미지를 하나로 합쳐야 하며, 이미지 사이의 틈은 투명해집니다. 합친 후에는 각 이미지의 위치와 크기를 따로 조정할 수 없습니다.</translation>
    </message>
    <message>
        <source>选择截图</source>
        <translation>캡처 선택</translation>
    </message>
    <message>
        <source>导入图片</source>
        <translation>이미지 가져오기</translation>
    </message>
    <message>
        <source>自动吸附</source>
        <translation>자동 맞춤</translation>
    </message>
    <message>
        <source>拼合</source>
        <translation>하나로 합치기</translation>
    </message>
    <message>
        <source>拖入图片或点上面的按钮添加；拖动图片移动位置，拖四角缩放，点右上角 × 删除。</source>
        <translation>이미지를 끌어 놓거나 위 버튼으로 추가하세요. 이미지를 끌어 이동하고, 모서리를 끌어 크기를 바꾸고, 오른쪽 위 ×로 삭제합니다.</translation>
    </message>
    <message>
        <source>图片可以随时回到这里继续调整位置和大小，标注不会跟着动。裁剪和旋转前要先点「拼合」合成一张图片，空隙会变成透明。</source>
        <translation>언제든 여기로 돌아와 이미지의 위치와 크기를 조정할 수 있으며 주석은 따라 움직이지 않습니다. 자르거나 회전하기 전에 ‘하나로 합치기’를 클릭하세요. 틈은 투명해집니다.</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</source>
        <translation>이미지 (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</translation>
    </message>
    <message numerus="yes">
        <source>已插入 %n 张</source>
        <translation>
            <numerusform>이미지 %n개 삽입됨</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dravik::ui::FeedbackDialog</name>
    <message>
        <source>发送反馈</source>
        <translation>피드백 보내기</translation>
    </message>
    <message>
        <source>告诉我们哪里不对，或者你想要什么。留下邮箱的话，我们会直接回复你。</source>
        <translation>무엇이 잘못되었는지, 무엇을 원하는지 알려 주세요. 이메일을 남기면 답장해 드립니다.</translation>
    </message>
    <message>
        <source>出了问题</source>
        <translation>문제</translation>
    </message>
    <message>
        <source>功能建议</source>
        <translation>기능 제안</translation>
    </message>
    <message>
        <source>其它咨询</source>
        <translation>기타 문의</translation>
    </message>
    <message>
        <source>发生了什么？你期望的是什么？复现步骤越具体越好。</source>
        <translation>무슨 일이 있었고 무엇을 기대했나요? 재현 단계가 구체적일수록 좋습니다.</translation>
    </message>
    <message>
        <source>联系邮箱（可选，用于回复你）</source>
        <translation>연락처 이메일(선택, 답장용)</translation>
    </message>
    <message>
        <source>添加截图…</source>
        <translation>캡처 추가…</translation>
    </message>
    <message>
        <source>粘贴剪贴板里的图</source>
        <translation>클립보드 이미지 붙여넣기</translation>
    </message>
    <message>
        <source>附带环境信息</source>
        <translation>시스템 정보 첨부</translation>
    </message>
    <message>
        <source>附带最近的运行日志（最多 500 KB）</source>
        <translation>최근 로그 첨부(최대 500 KB)</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>选择截图</source>
        <translation>캡처 선택</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.webp *.bmp *.gif)</source>
        <translation>이미지 (*.png *.jpg *.jpeg *.webp *.bmp *.gif)</translation>
    </message>
    <message>
        <source>这张图读不出来：%1</source>
        <translation>이 이미지를 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>剪贴板里没有图片。</source>
        <translation>클립보드에 이미지가 없습니다.</translation>
    </message>
    <message>
        <source>发送中…</source>
        <translation>보내는 중…</translation>
    </message>
    <message>
        <source>请多写几个字，让我们知道发生了什么。</source>
        <translation>무슨 일이 있었는지 조금 더 자세히 적어 주세요.</translation>
    </message>
    <message>
        <source>邮箱格式不对（可以留空）。</source>
        <translation>이메일 형식이 올바르지 않습니다(비워 둬도 됩니다).</translation>
    </message>
    <message>
        <source>反馈服务暂时不可用。</source>
        <translation>피드백 서비스를 지금은 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>已收到，谢谢！反馈编号 %1。</source>
        <translation>잘 받았습니다. 감사합니다! 피드백 번호 %1.</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>最近发得有点频繁，请稍后再试（内容还在）。</source>
        <translation>최근에 너무 자주 보냈습니다. 잠시 후 다시 시도하세요(내용은 남아 있습니다).</translation>
    </message>
    <message>
        <source>网络出错了，内容还在，可以再试一次。</source>
        <translation>네트워크 오류입니다. 내용은 남아 있으니 다시 시도하세요.</translation>
    </message>
    <message>
        <source>发送失败（%1），内容还在，可以再试一次。</source>
        <translation>보내지 못했습니다(%1). 내용은 남아 있으니 다시 시도하세요.</translation>
    </message>
    <message numerus="yes">
        <source>
有 %n 个附件没传上去，文字内容已完整收到。</source>
        <translation>
            <numerusform>
첨부 파일 %n개를 올리지 못했지만 내용은 모두 받았습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>发送失败（%1），内容还在，可以再试一次，或发邮件到%2。</source>
        <translation>보내지 못했습니다(%1). 내용은 남아 있습니다. 다시 시도하거나 %2(으)로 메일을 보내 주세요.</translation>
    </message>
    <message numerus="yes">
        <source>最多添加 %n 张截图。</source>
        <translation>
            <numerusform>캡처는 최대 %n개까지 추가할 수 있습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>没有配置在线服务，反馈发不出去（内容还在）。请把 DRAVIK_API_BASE 设为服务地址后重新启动。</source>
        <translation>온라인 서비스가 구성되어 있지 않아 피드백을 보낼 수 없습니다(내용은 남아 있습니다). DRAVIK_API_BASE를 서비스 주소로 설정한 뒤 다시 시작하세요.</translation>
    </message>
</context>
<context>
    <name>dravik::ui::FrameSource</name>
    <message>
        <source>读不到视频画面</source>
        <translation>영상을 읽을 수 없습니다</translation>
    </message>
</context>
<context>
    <name>dravik::ui::HistoryWindow</name>
    <message>
        <source>无法读取图像</source>
        <translation>이미지를 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>无法读取这张截图的图像文件，它可能已损坏。</source>
        <translation>이 캡처의 이미지 파일을 읽을 수 없습니다. 손상되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>无法读取这张截图的图像文件，它可能已损坏：%1
请从备份恢复这个文件，或删除这条记录。</source>
        <translation>이 캡처의 이미지 파일을 읽을 수 없습니다. 손상되었을 수 있습니다: %1
백업에서 파일을 복원하거나 이 기록을 삭제하세요.</translation>
    </message>
    <message>
        <source>截图历史</source>
        <translation>캡처 기록</translation>
    </message>
    <message>
        <source>占用 %1</source>
        <translation>%1 사용 중</translation>
    </message>
    <message>
        <source>不到 1 MB</source>
        <translation>1 MB 미만</translation>
    </message>
    <message>
        <source>文字索引 %1 / %2</source>
        <translation>텍스트 색인 %1 / %2</translation>
    </message>
    <message>
        <source>操作指南和录制工程会一并删除，无法恢复；你自己保存的视频 / GIF 文件不会被删除。</source>
        <translation>단계 가이드와 녹화 프로젝트도 함께 삭제되며 되돌릴 수 없습니다. 직접 저장한 동영상 / GIF 파일은 삭제되지 않습니다.</translation>
    </message>
    <message>
        <source>只删除历史记录和缩略图，视频 / GIF 文件本身不会被删除。</source>
        <translation>기록과 미리보기만 삭제되며 동영상 / GIF 파일 자체는 삭제되지 않습니다.</translation>
    </message>
    <message>
        <source>原图和缩略图会一并删除，无法恢复。</source>
        <translation>원본 이미지와 미리보기도 함께 삭제되며 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>确定删除这条截图历史吗？</source>
        <translation>이 기록을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>删除截图历史</source>
        <translation>기록에서 삭제</translation>
    </message>
    <message>
        <source>无法删除：历史记录没有写入磁盘，记录保持不变。</source>
        <translation>삭제할 수 없습니다. 기록을 디스크에 쓰지 못해 아무것도 바뀌지 않았습니다.</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>无法写入：%1</source>
        <translation>쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>显示侧栏</source>
        <translation>사이드바 표시</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>缩略图大小</source>
        <translation>미리보기 크기</translation>
    </message>
    <message>
        <source>排列方式</source>
        <translation>배열</translation>
    </message>
    <message>
        <source>最新在前</source>
        <translation>최신순</translation>
    </message>
    <message>
        <source>搜索：文字、#标签、app:应用</source>
        <translation>검색: 텍스트, #태그, app:앱</translation>
    </message>
    <message>
        <source>最早在前</source>
        <translation>오래된순</translation>
    </message>
    <message>
        <source>历史</source>
        <translation>기록</translation>
    </message>
    <message>
        <source>收起侧栏</source>
        <translation>사이드바 숨기기</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>격자</translation>
    </message>
    <message>
        <source>等高行</source>
        <translation>행</translation>
    </message>
    <message>
        <source>列表</source>
        <translation>목록</translation>
    </message>
    <message>
        <source>返回网格（Esc）</source>
        <translation>격자로 돌아가기(Esc)</translation>
    </message>
    <message>
        <source>下载（另存为…）</source>
        <translation>다운로드(다른 이름으로 저장…)</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>上一张（←）</source>
        <translation>이전(←)</translation>
    </message>
    <message>
        <source>下一张（→）</source>
        <translation>다음(→)</translation>
    </message>
    <message>
        <source>信息面板</source>
        <translation>정보 패널</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>배율</translation>
    </message>
    <message>
        <source>拖拽</source>
        <translation>끌기</translation>
    </message>
    <message>
        <source>按住拖到其它应用或文件管理器里</source>
        <translation>다른 앱이나 파일 관리자로 끌어 놓기</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>分享…</source>
        <translation>공유…</translation>
    </message>
    <message>
        <source>复制图片</source>
        <translation>이미지 복사</translation>
    </message>
    <message>
        <source>上传到云并复制链接</source>
        <translation>업로드하고 링크 복사</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>添加备注（可用于搜索）</source>
        <translation>메모 추가(검색 가능)</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>태그</translation>
    </message>
    <message>
        <source>＋ 添加标签</source>
        <translation>＋ 태그 추가</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>세부 정보</translation>
    </message>
    <message>
        <source>分享记录</source>
        <translation>공유 기록</translation>
    </message>
    <message>
        <source>图中文字</source>
        <translation>이미지 속 텍스트</translation>
    </message>
    <message>
        <source>复制文字</source>
        <translation>텍스트 복사</translation>
    </message>
    <message>
        <source>没有识别到文字</source>
        <translation>텍스트를 찾지 못했습니다</translation>
    </message>
    <message>
        <source>还没有历史记录。截图、录屏或录制指南之后，它们会出现在这里。
也可以把图片拖进来导入。</source>
        <translation>아직 기록이 없습니다. 캡처, 화면 녹화, 단계 가이드가 여기에 나타납니다.
이미지를 끌어 놓아 가져올 수도 있습니다.</translation>
    </message>
    <message>
        <source>没有符合条件的记录。</source>
        <translation>일치하는 항목이 없습니다.</translation>
    </message>
    <message>
        <source>%1 / %2 张</source>
        <translation>%1 / %2개</translation>
    </message>
    <message>
        <source>%1 张</source>
        <translation>%1개</translation>
    </message>
    <message>
        <source>今天</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>昨天</source>
        <translation>어제</translation>
    </message>
    <message>
        <source>%1 · %2 张</source>
        <translation>%1 · %2개</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>加标签</source>
        <translation>태그 지정</translation>
    </message>
    <message>
        <source>分享</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>取消选择</source>
        <translation>선택 해제</translation>
    </message>
    <message>
        <source>添加标签</source>
        <translation>태그 추가</translation>
    </message>
    <message>
        <source>取消收藏</source>
        <translation>즐겨찾기 해제</translation>
    </message>
    <message>
        <source>已上传</source>
        <translation>업로드됨</translation>
    </message>
    <message>
        <source>未上传</source>
        <translation>업로드 안 됨</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>캡처</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>指南</source>
        <translation>가이드</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>近 7 天</source>
        <translation>최근 7일</translation>
    </message>
    <message>
        <source>近 30 天</source>
        <translation>최근 30일</translation>
    </message>
    <message>
        <source>重命名标签…</source>
        <translation>태그 이름 바꾸기…</translation>
    </message>
    <message>
        <source>删除标签</source>
        <translation>태그 삭제</translation>
    </message>
    <message>
        <source>重命名标签</source>
        <translation>태그 이름 바꾸기</translation>
    </message>
    <message>
        <source>把标签「%1」改名为（改成已有的标签名 = 合并）：</source>
        <translation>‘%1’ 태그의 새 이름(기존 태그 이름이면 합쳐짐):</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>从所有截图上移除标签「%1」吗？

截图本身不会被删除。</source>
        <translation>모든 캡처에서 ‘%1’ 태그를 제거하시겠습니까?

캡처 자체는 삭제되지 않습니다.</translation>
    </message>
    <message>
        <source>分享记录 · %1</source>
        <translation>공유 기록 · %1</translation>
    </message>
    <message>
        <source>已复制 ✓</source>
        <translation>복사됨 ✓</translation>
    </message>
    <message>
        <source>点击复制链接</source>
        <translation>클릭하여 링크 복사</translation>
    </message>
    <message>
        <source>永久</source>
        <translation>영구</translation>
    </message>
    <message>
        <source>%1 过期</source>
        <translation>%1 만료</translation>
    </message>
    <message>
        <source>%1 到期</source>
        <translation>%1 만료</translation>
    </message>
    <message>
        <source>有密码</source>
        <translation>비밀번호 있음</translation>
    </message>
    <message>
        <source>被举报</source>
        <translation>신고됨</translation>
    </message>
    <message>
        <source>重命名云端文件…</source>
        <translation>클라우드 파일 이름 바꾸기…</translation>
    </message>
    <message>
        <source>重命名云端文件</source>
        <translation>클라우드 파일 이름 바꾸기</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>复制链接</source>
        <translation>링크 복사</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <source>链接设置…</source>
        <translation>링크 설정…</translation>
    </message>
    <message>
        <source>作废链接…</source>
        <translation>링크 비활성화…</translation>
    </message>
    <message>
        <source>作废链接</source>
        <translation>링크 비활성화</translation>
    </message>
    <message>
        <source>作废这条链接？访客将无法再打开，云端文件仍保留。</source>
        <translation>이 링크를 비활성화하시겠습니까? 방문자는 더 이상 열 수 없으며 파일은 클라우드 공간에 남습니다.</translation>
    </message>
    <message>
        <source>作废</source>
        <translation>비활성화</translation>
    </message>
    <message>
        <source>从云端删除…</source>
        <translation>클라우드에서 삭제…</translation>
    </message>
    <message>
        <source>从云端删除</source>
        <translation>클라우드에서 삭제</translation>
    </message>
    <message>
        <source>从云端删除这个文件？链接会立即失效，本机历史记录仍保留。</source>
        <translation>이 파일을 클라우드에서 삭제하시겠습니까? 링크는 즉시 작동하지 않으며 이 컴퓨터의 기록은 남습니다.</translation>
    </message>
    <message>
        <source>移除记录</source>
        <translation>항목 제거</translation>
    </message>
    <message>
        <source>收起更早的记录</source>
        <translation>이전 항목 숨기기</translation>
    </message>
    <message>
        <source>步骤</source>
        <translation>단계</translation>
    </message>
    <message>
        <source>时长</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>窗口</source>
        <translation>창</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>上传到云并复制链接（内容没变就直接复制已有链接）</source>
        <translation>업로드하고 링크 복사(내용이 같으면 기존 링크 복사)</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>인식 실패</translation>
    </message>
    <message>
        <source>正在识别…</source>
        <translation>인식 중…</translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation>다른 이름으로 저장…</translation>
    </message>
    <message>
        <source>在视频编辑页中打开</source>
        <translation>동영상 편집기에서 열기</translation>
    </message>
    <message>
        <source>在指南编辑页中打开</source>
        <translation>가이드 편집기에서 열기</translation>
    </message>
    <message>
        <source>图像缺失</source>
        <translation>이미지 없음</translation>
    </message>
    <message>
        <source>已封禁</source>
        <translation>차단됨</translation>
    </message>
    <message>
        <source>复核中</source>
        <translation>검토 중</translation>
    </message>
    <message>
        <source>已从云端删除</source>
        <translation>클라우드에서 삭제됨</translation>
    </message>
    <message>
        <source>已作废</source>
        <translation>비활성화됨</translation>
    </message>
    <message>
        <source>已过期</source>
        <translation>만료됨</translation>
    </message>
    <message>
        <source>有效</source>
        <translation>활성</translation>
    </message>
    <message numerus="yes">
        <source>确定删除选中的 %n 条截图历史吗？</source>
        <translation>
            <numerusform>선택한 기록 %n개를 삭제하시겠습니까?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>给选中的 %n 张截图添加标签：</source>
        <translation>
            <numerusform>선택한 캡처 %n개에 붙일 태그:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已选 %n 项</source>
        <translation>
            <numerusform>%n개 선택됨</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>显示更早的 %n 条</source>
        <translation>
            <numerusform>이전 항목 %n개 표시</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 步</source>
        <translation>
            <numerusform>%n단계</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个字符</source>
        <translation>
            <numerusform>%n자</numerusform>
        </translation>
    </message>
    <message>
        <source>在文件夹中显示</source>
        <translation>폴더에서 보기</translation>
    </message>
    <message>
        <source>这台电脑上没有能打开文件夹的程序。请安装一个文件管理器（例如 Thunar、PCManFM 或 Nautilus）。文件位于：%1</source>
        <translation>이 컴퓨터에는 폴더를 열 수 있는 프로그램이 없습니다. 파일 관리자(예: Thunar, PCManFM, Nautilus)를 설치하세요. 파일 위치: %1</translation>
    </message>
    <message>
        <source>找不到这个文件：%1</source>
        <translation>이 파일을 찾을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>无法复制文字</source>
        <translation>텍스트를 복사할 수 없음</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>클립보드에 쓸 수 없습니다. 다시 시도하세요</translation>
    </message>
</context>
<context>
    <name>dravik::ui::LongCaptureToolbar</name>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>dravik::ui::MediaPreview</name>
    <message>
        <source>播放</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>视频文件缺失</source>
        <translation>동영상 파일 없음</translation>
    </message>
    <message>
        <source>无法读取这个视频</source>
        <translation>이 동영상을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>GIF 文件缺失</source>
        <translation>GIF 파일 없음</translation>
    </message>
    <message>
        <source>无法读取这个 GIF</source>
        <translation>이 GIF를 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>操作指南缺失或已损坏</source>
        <translation>단계 가이드가 없거나 손상되었습니다</translation>
    </message>
    <message>
        <source>（未命名）</source>
        <translation>(제목 없음)</translation>
    </message>
    <message>
        <source>这份操作指南里还没有可见的步骤</source>
        <translation>이 단계 가이드에는 아직 보이는 단계가 없습니다</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>일시 정지</translation>
    </message>
</context>
<context>
    <name>dravik::ui::MoreColorsButton</name>
    <message>
        <source>更多颜色 / 我的颜色</source>
        <translation>다른 색 / 내 색</translation>
    </message>
</context>
<context>
    <name>dravik::ui::OcrPanel</name>
    <message>
        <source>文字识别</source>
        <translation>텍스트 인식</translation>
    </message>
    <message>
        <source>关闭文字识别（Esc）</source>
        <translation>텍스트 인식 닫기(Esc)</translation>
    </message>
    <message>
        <source>复制全部</source>
        <translation>모두 복사</translation>
    </message>
    <message numerus="yes">
        <source>%n 行</source>
        <translation>
            <numerusform>%n줄</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>复制所选（%n 行）</source>
        <translation>
            <numerusform>선택 항목 복사(%n줄)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dravik::ui::PinWindow</name>
    <message>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>打开标注工具…</source>
        <translation>주석 도구 열기…</translation>
    </message>
    <message>
        <source>复制图片</source>
        <translation>이미지 복사</translation>
    </message>
    <message>
        <source>上传到云</source>
        <translation>업로드</translation>
    </message>
    <message>
        <source>复制所选文字</source>
        <translation>선택한 텍스트 복사</translation>
    </message>
    <message>
        <source>退出文字选择</source>
        <translation>텍스트 선택 끝내기</translation>
    </message>
    <message>
        <source>提取文字</source>
        <translation>텍스트 인식</translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation>다른 이름으로 저장…</translation>
    </message>
    <message>
        <source>解除锁定</source>
        <translation>잠금 해제</translation>
    </message>
    <message>
        <source>锁定</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>배율</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>불투명도</translation>
    </message>
    <message>
        <source>阴影</source>
        <translation>그림자</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>둥근 모서리</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>테두리</translation>
    </message>
    <message>
        <source>点击穿透</source>
        <translation>클릭 통과</translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation>텍스트 인식 중…</translation>
    </message>
    <message>
        <source>文字识别失败</source>
        <translation>텍스트 인식 실패</translation>
    </message>
    <message>
        <source>没有识别到文字</source>
        <translation>텍스트를 찾지 못했습니다</translation>
    </message>
    <message>
        <source>拖动选取文字 · %1 复制 · Esc 退出</source>
        <translation>끌어서 텍스트 선택 · %1 복사 · Esc 끝내기</translation>
    </message>
    <message>
        <source>已复制所选文字</source>
        <translation>선택한 텍스트를 복사했습니다</translation>
    </message>
    <message>
        <source>已复制全部文字</source>
        <translation>모든 텍스트를 복사했습니다</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>클립보드에 쓸 수 없습니다. 다시 시도하세요</translation>
    </message>
</context>
<context>
    <name>dravik::ui::RecordPanel</name>
    <message>
        <source>摄像头</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>系统音频</source>
        <translation>시스템 오디오</translation>
    </message>
    <message>
        <source>点击效果</source>
        <translation>클릭 효과</translation>
    </message>
    <message>
        <source>按键效果</source>
        <translation>키 표시</translation>
    </message>
    <message>
        <source>快速录制</source>
        <translation>빠른 녹화</translation>
    </message>
    <message>
        <source>录制 GIF</source>
        <translation>GIF 녹화</translation>
    </message>
    <message>
        <source>录制并编辑</source>
        <translation>녹화 후 편집</translation>
    </message>
    <message>
        <source>声音服务（PulseAudio）没有运行，录不到声音。启动它后重新打开录屏面板。</source>
        <translation>사운드 서버(PulseAudio)가 실행 중이 아니어서 소리를 녹음할 수 없습니다. 실행한 뒤 녹화 패널을 다시 여세요.</translation>
    </message>
    <message>
        <source>没有找到麦克风：请接入麦克风，并在声音设置里把它选为输入设备。</source>
        <translation>마이크를 찾을 수 없습니다: 마이크를 연결하고 사운드 설정에서 입력 장치로 선택하세요.</translation>
    </message>
    <message>
        <source>没有可用的播放设备，录不到系统声音：请在声音设置里选择一个输出设备。</source>
        <translation>사용할 수 있는 재생 장치가 없어 시스템 소리를 녹음할 수 없습니다: 사운드 설정에서 출력 장치를 선택하세요.</translation>
    </message>
</context>
<context>
    <name>dravik::ui::RecordToolbar</name>
    <message>
        <source>丢弃当前录制内容，重新开始？</source>
        <translation>이 녹화를 버리고 다시 시작하시겠습니까?</translation>
    </message>
    <message>
        <source>重新开始</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>结束录制并保存？</source>
        <translation>녹화를 끝내고 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>终止</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>删除本次录制？无法恢复。</source>
        <translation>이 녹화를 삭제하시겠습니까? 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>快速</source>
        <translation>빠르게</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>동영상</translation>
    </message>
</context>
<context>
    <name>dravik::ui::SettingsWindow</name>
    <message>
        <source>Dravik 设置</source>
        <translation>Dravik 설정</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>캡처</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>录屏</source>
        <translation>화면 녹화</translation>
    </message>
    <message>
        <source>指南</source>
        <translation>가이드</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>账号与授权</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>未登录</source>
        <translation>로그인 안 됨</translation>
    </message>
    <message>
        <source>登录账号后即可使用云空间。</source>
        <translation>로그인하면 클라우드 공간을 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>登录账号</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>使用云空间需要登录</source>
        <translation>클라우드 공간을 사용하려면 로그인하세요</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>在浏览器中登录</source>
        <translation>브라우저에서 로그인</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>账号网页</source>
        <translation>계정 페이지</translation>
    </message>
    <message>
        <source>在网页上修改昵称和头像，管理云空间里的上传。</source>
        <translation>웹에서 닉네임과 프로필 사진을 바꾸고 클라우드 공간의 업로드를 관리합니다.</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>云空间</source>
        <translation>클라우드 공간</translation>
    </message>
    <message>
        <source>1 天</source>
        <translation>1일</translation>
    </message>
    <message>
        <source>7 天</source>
        <translation>7일</translation>
    </message>
    <message>
        <source>30 天</source>
        <translation>30일</translation>
    </message>
    <message>
        <source>永久</source>
        <translation>영구</translation>
    </message>
    <message>
        <source>分享链接有效期</source>
        <translation>공유 링크 유효 기간</translation>
    </message>
    <message>
        <source>新分享链接多久后失效。</source>
        <translation>새 공유 링크가 만료되기까지의 기간입니다.</translation>
    </message>
    <message>
        <source>在浏览器里完成登录。确认码：%1</source>
        <translation>브라우저에서 로그인을 마치세요. 확인 코드: %1</translation>
    </message>
    <message>
        <source>刷新中…</source>
        <translation>새로 고치는 중…</translation>
    </message>
    <message>
        <source>已刷新</source>
        <translation>새로 고침 완료</translation>
    </message>
    <message>
        <source>删除账号</source>
        <translation>계정 삭제</translation>
    </message>
    <message>
        <source>官网</source>
        <translation>웹사이트</translation>
    </message>
    <message>
        <source>帮助与常见问题</source>
        <translation>도움말 및 FAQ</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>服务条款</source>
        <translation>서비스 약관</translation>
    </message>
    <message>
        <source>反馈邮箱</source>
        <translation>지원 이메일</translation>
    </message>
    <message>
        <source>已复制 %1</source>
        <translation>%1 복사됨</translation>
    </message>
    <message>
        <source>发送反馈…</source>
        <translation>피드백 보내기…</translation>
    </message>
    <message>
        <source>意见与问题</source>
        <translation>의견 및 질문</translation>
    </message>
    <message>
        <source>写下问题或建议，可附截图；留邮箱我们会回复</source>
        <translation>문제나 제안을 적어 주세요. 캡처를 첨부할 수 있으며 이메일을 남기면 답장해 드립니다</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>当前版本 v%1</source>
        <translation>현재 버전 v%1</translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation>업데이트 자동 확인</translation>
    </message>
    <message>
        <source>框选区域并标注。</source>
        <translation>영역을 선택하고 주석을 답니다.</translation>
    </message>
    <message>
        <source>长截图</source>
        <translation>스크롤 캡처</translation>
    </message>
    <message>
        <source>框选后自动滚动拼接。</source>
        <translation>선택한 후 스크롤하여 이어 붙입니다.</translation>
    </message>
    <message>
        <source>开始 / 停止录屏。</source>
        <translation>화면 녹화를 시작 / 중지합니다.</translation>
    </message>
    <message>
        <source>录制指南</source>
        <translation>단계 가이드 기록</translation>
    </message>
    <message>
        <source>开始 / 结束录制指南。</source>
        <translation>단계 가이드 기록을 시작 / 종료합니다.</translation>
    </message>
    <message>
        <source>贴图剪贴板</source>
        <translation>클립보드 고정</translation>
    </message>
    <message>
        <source>贴剪贴板里的图片。</source>
        <translation>클립보드의 이미지를 고정합니다.</translation>
    </message>
    <message>
        <source>截图历史</source>
        <translation>캡처 기록</translation>
    </message>
    <message>
        <source>打开截图历史。</source>
        <translation>캡처 기록을 엽니다.</translation>
    </message>
    <message>
        <source>图片编辑</source>
        <translation>이미지 편집기</translation>
    </message>
    <message>
        <source>打开图片编辑。</source>
        <translation>이미지 편집기를 엽니다.</translation>
    </message>
    <message>
        <source>文字识别</source>
        <translation>텍스트 인식</translation>
    </message>
    <message>
        <source>框选后自动识别文字。</source>
        <translation>영역을 선택하면 텍스트를 인식합니다.</translation>
    </message>
    <message>
        <source>停止录屏（可选）</source>
        <translation>화면 녹화 중지(선택)</translation>
    </message>
    <message>
        <source>可选，通常再按「录屏」键即可停止。</source>
        <translation>선택 사항입니다. 보통 화면 녹화 키를 다시 누르면 중지됩니다.</translation>
    </message>
    <message>
        <source>框选全屏</source>
        <translation>전체 화면 선택</translation>
    </message>
    <message>
        <source>复制选区</source>
        <translation>선택 영역 복사</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>캡처 저장</translation>
    </message>
    <message>
        <source>上一个历史</source>
        <translation>이전 기록</translation>
    </message>
    <message>
        <source>下一个历史</source>
        <translation>다음 기록</translation>
    </message>
    <message>
        <source>恢复默认快捷键</source>
        <translation>기본 단축키로 복원</translation>
    </message>
    <message>
        <source>全局快捷键</source>
        <translation>전역 단축키</translation>
    </message>
    <message>
        <source>截图界面快捷键</source>
        <translation>캡처 화면 단축키</translation>
    </message>
    <message>
        <source>全局快捷键会拦截其它应用里的同一组合。</source>
        <translation>전역 단축키는 다른 앱의 같은 조합보다 우선합니다.</translation>
    </message>
    <message>
        <source>与「%1」冲突</source>
        <translation>‘%1’과(와) 충돌</translation>
    </message>
    <message>
        <source>登录时自动启动</source>
        <translation>로그인 시 시작</translation>
    </message>
    <message>
        <source>登录后在系统托盘运行。</source>
        <translation>로그인 후 시스템 트레이에서 실행됩니다.</translation>
    </message>
    <message>
        <source>设置失败：%1</source>
        <translation>변경하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>시스템 설정</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>밝게</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>向上滚 = 变大</source>
        <translation>위로 스크롤 = 확대</translation>
    </message>
    <message>
        <source>向下滚 = 变大</source>
        <translation>아래로 스크롤 = 확대</translation>
    </message>
    <message>
        <source>滚轮缩放方向</source>
        <translation>휠 확대 방향</translation>
    </message>
    <message>
        <source>缩放、调粗细 / 字号都按这个方向</source>
        <translation>확대/축소, 두께, 글꼴 크기 조정에 모두 적용됩니다</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>권한</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>外观与语言</source>
        <translation>모양 및 언어</translation>
    </message>
    <message>
        <source>一键开启全部</source>
        <translation>모두 허용</translation>
    </message>
    <message>
        <source>系统权限</source>
        <translation>시스템 권한</translation>
    </message>
    <message>
        <source>屏幕录制</source>
        <translation>화면 기록</translation>
    </message>
    <message>
        <source>截图和录屏必需，授权后需重启。</source>
        <translation>캡처와 화면 녹화에 필요합니다. 허용한 후 다시 시작하세요.</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>손쉬운 사용</translation>
    </message>
    <message>
        <source>识别窗口内的按钮（可选）。</source>
        <translation>창 안의 버튼을 감지합니다(선택).</translation>
    </message>
    <message>
        <source>输入监控</source>
        <translation>입력 모니터링</translation>
    </message>
    <message>
        <source>录屏时记录鼠标和按键（可选）。</source>
        <translation>화면 녹화 중 마우스와 키를 기록합니다(선택).</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>录入麦克风声音（可选）。</source>
        <translation>마이크 소리를 녹음합니다(선택).</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>画中画摄像头（可选）。</source>
        <translation>화면 속 화면 카메라(선택).</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>허용됨</translation>
    </message>
    <message>
        <source>未授权</source>
        <translation>허용 안 됨</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>허용</translation>
    </message>
    <message>
        <source>去系统设置</source>
        <translation>시스템 설정 열기</translation>
    </message>
    <message>
        <source>已全部授权</source>
        <translation>모두 허용됨</translation>
    </message>
    <message>
        <source>自动识别窗口</source>
        <translation>창 자동 감지</translation>
    </message>
    <message>
        <source>悬停即框住窗口，点一下采纳。</source>
        <translation>포인터를 올리면 창이 선택되고 클릭하면 확정됩니다.</translation>
    </message>
    <message>
        <source>去授权</source>
        <translation>허용하기</translation>
    </message>
    <message>
        <source>识别窗口里的按钮 / 输入框</source>
        <translation>창 안의 버튼 / 입력란 감지</translation>
    </message>
    <message>
        <source>需要「辅助功能」权限。</source>
        <translation>손쉬운 사용 권한이 필요합니다.</translation>
    </message>
    <message>
        <source>显示像素放大镜</source>
        <translation>픽셀 돋보기 표시</translation>
    </message>
    <message>
        <source>显示取色面板</source>
        <translation>색상 패널 표시</translation>
    </message>
    <message>
        <source>Shift 切换格式，C 复制。</source>
        <translation>Shift로 형식 전환, C로 복사.</translation>
    </message>
    <message>
        <source>取色格式</source>
        <translation>색상 형식</translation>
    </message>
    <message>
        <source>截图中包含鼠标指针</source>
        <translation>마우스 포인터 포함</translation>
    </message>
    <message>
        <source>显示操作提示</source>
        <translation>도움말 표시</translation>
    </message>
    <message>
        <source>工具条显示文字</source>
        <translation>도구 모음에 텍스트 표시</translation>
    </message>
    <message>
        <source>记录截图历史</source>
        <translation>캡처 기록 저장</translation>
    </message>
    <message>
        <source>截图时按 , 和 . 翻看。</source>
        <translation>캡처 중에 , 와 . 로 넘겨 봅니다.</translation>
    </message>
    <message>
        <source>记录截图所在网页的网址</source>
        <translation>캡처한 웹 페이지 주소 기록</translation>
    </message>
    <message>
        <source>给截图历史建立文字索引</source>
        <translation>캡처 기록의 텍스트 색인 만들기</translation>
    </message>
    <message>
        <source>识别历史截图里的文字，支持搜索。</source>
        <translation>지난 캡처의 텍스트를 인식해 검색할 수 있게 합니다.</translation>
    </message>
    <message>
        <source>90 天</source>
        <translation>90일</translation>
    </message>
    <message>
        <source>1 年</source>
        <translation>1년</translation>
    </message>
    <message>
        <source>历史保留时间</source>
        <translation>기록 보관 기간</translation>
    </message>
    <message>
        <source>收藏和带标签的不清理。</source>
        <translation>즐겨찾기와 태그가 있는 항목은 지우지 않습니다.</translation>
    </message>
    <message>
        <source>不限制</source>
        <translation>제한 없음</translation>
    </message>
    <message>
        <source>历史容量上限</source>
        <translation>기록 용량 한도</translation>
    </message>
    <message>
        <source>智能识别</source>
        <translation>스마트 감지</translation>
    </message>
    <message>
        <source>放大镜与取色</source>
        <translation>돋보기 및 색상</translation>
    </message>
    <message>
        <source>截图与历史</source>
        <translation>캡처 및 기록</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>도구 모음</translation>
    </message>
    <message>
        <source>贴图初始透明度</source>
        <translation>고정 이미지의 처음 불투명도</translation>
    </message>
    <message>
        <source>Ctrl + 滚轮可随时调整。</source>
        <translation>Ctrl + 휠로 언제든 조정할 수 있습니다.</translation>
    </message>
    <message>
        <source>新贴图默认点击穿透</source>
        <translation>새 고정 이미지는 클릭 통과</translation>
    </message>
    <message>
        <source>可在系统托盘图标里取消穿透。</source>
        <translation>시스템 트레이 아이콘에서 해제할 수 있습니다.</translation>
    </message>
    <message>
        <source>录制系统声音</source>
        <translation>시스템 소리 녹음</translation>
    </message>
    <message>
        <source>录屏面板里的默认值。</source>
        <translation>녹화 패널의 기본값입니다.</translation>
    </message>
    <message>
        <source>点击效果</source>
        <translation>클릭 효과</translation>
    </message>
    <message>
        <source>点击处显示涟漪。</source>
        <translation>클릭한 곳에 물결을 표시합니다.</translation>
    </message>
    <message>
        <source>按键提示</source>
        <translation>키 표시</translation>
    </message>
    <message>
        <source>显示按下的键。</source>
        <translation>누른 키를 표시합니다.</translation>
    </message>
    <message>
        <source>默认开关</source>
        <translation>기본 켜기/끄기</translation>
    </message>
    <message>
        <source>麦克风和摄像头在录屏面板里按需开启，首次使用时才会请求权限。</source>
        <translation>마이크와 카메라는 녹화 패널에서 필요할 때 켭니다. 권한은 처음 사용할 때 요청합니다.</translation>
    </message>
    <message>
        <source>录完自动打开编辑页</source>
        <translation>녹화 후 편집기 열기</translation>
    </message>
    <message>
        <source>在点击处标出红圈</source>
        <translation>클릭한 곳에 빨간 원 표시</translation>
    </message>
    <message>
        <source>每一步自动加一个标记，可在编辑页修改。</source>
        <translation>단계마다 표시를 자동으로 추가하며 편집기에서 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>按键触发</source>
        <translation>키로 기록</translation>
    </message>
    <message>
        <source>按下这个键时也记一步；清空则只记点击。</source>
        <translation>이 키를 눌러도 단계를 기록합니다. 비우면 클릭만 기록합니다.</translation>
    </message>
    <message>
        <source>年</source>
        <translation>연</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>月</source>
        <translation>월</translation>
    </message>
    <message>
        <source>日</source>
        <translation>일</translation>
    </message>
    <message>
        <source>星期</source>
        <translation>요일</translation>
    </message>
    <message>
        <source>时</source>
        <translation>시</translation>
    </message>
    <message>
        <source>分</source>
        <translation>분</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>초</translation>
    </message>
    <message>
        <source>上午 / 下午</source>
        <translation>오전 / 오후</translation>
    </message>
    <message>
        <source>窗口标题</source>
        <translation>창 제목</translation>
    </message>
    <message>
        <source>其它</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>应用名</source>
        <translation>앱 이름</translation>
    </message>
    <message>
        <source>随机字符</source>
        <translation>무작위 문자</translation>
    </message>
    <message>
        <source>自增序号</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>未指定：每次保存时询问位置</source>
        <translation>지정 안 함: 저장할 때마다 위치 묻기</translation>
    </message>
    <message>
        <source>选择…</source>
        <translation>선택…</translation>
    </message>
    <message>
        <source>保存位置</source>
        <translation>저장 위치</translation>
    </message>
    <message>
        <source>直接保存到上面的位置</source>
        <translation>위 위치에 바로 저장</translation>
    </message>
    <message>
        <source>需先指定文件夹；关闭后每次询问位置。</source>
        <translation>폴더를 지정해야 합니다. 끄면 매번 위치를 묻습니다.</translation>
    </message>
    <message>
        <source>插入变量</source>
        <translation>변수 넣기</translation>
    </message>
    <message>
        <source>文件名格式</source>
        <translation>파일 이름 형식</translation>
    </message>
    <message>
        <source>点「插入变量」添加。</source>
        <translation>‘변수 넣기’로 추가하세요.</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>미리보기</translation>
    </message>
    <message>
        <source>文件名使用 UTC 时间</source>
        <translation>파일 이름에 UTC 시간 사용</translation>
    </message>
    <message>
        <source>高分屏截图文件名加 @2x</source>
        <translation>고해상도 캡처 파일 이름에 @2x 추가</translation>
    </message>
    <message>
        <source>图片格式</source>
        <translation>이미지 형식</translation>
    </message>
    <message>
        <source>高分屏截图缩放到 1x</source>
        <translation>고해상도 캡처를 1x로 축소</translation>
    </message>
    <message>
        <source>给截图加 1px 边框</source>
        <translation>캡처에 1px 테두리 추가</translation>
    </message>
    <message>
        <source>仅图像</source>
        <translation>이미지만</translation>
    </message>
    <message>
        <source>图像 + 文件</source>
        <translation>이미지 + 파일</translation>
    </message>
    <message>
        <source>仅文件</source>
        <translation>파일만</translation>
    </message>
    <message>
        <source>复制到剪贴板的形式</source>
        <translation>클립보드 복사 형식</translation>
    </message>
    <message>
        <source>带文件适合粘贴到聊天 / 文件管理器。</source>
        <translation>파일 포함은 채팅이나 파일 관리자에 붙여넣기 좋습니다.</translation>
    </message>
    <message>
        <source>文件命名</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>输出</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>选择保存目录</source>
        <translation>저장 폴더 선택</translation>
    </message>
    <message>
        <source>示例窗口</source>
        <translation>예시 창</translation>
    </message>
    <message>
        <source>示例应用</source>
        <translation>예시 앱</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>클립보드에 쓸 수 없습니다. 다시 시도하세요</translation>
    </message>
    <message>
        <source>复制地址</source>
        <translation>주소 복사</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请选中地址后手动复制。</source>
        <translation>클립보드에 쓸 수 없습니다. 주소를 선택해 직접 복사하세요.</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>浏览器没有打开？请在浏览器中打开这个地址：</source>
        <translation>브라우저가 열리지 않았나요? 브라우저에서 다음 주소를 여세요:</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ShareSettingsDialog</name>
    <message>
        <source>不变</source>
        <translation>변경 안 함</translation>
    </message>
    <message>
        <source>保持当前有效期不变</source>
        <translation>현재 만료일 유지</translation>
    </message>
    <message>
        <source>1 天</source>
        <translation>1일</translation>
    </message>
    <message>
        <source>1 天后到期</source>
        <translation>1일 후 만료</translation>
    </message>
    <message>
        <source>7 天</source>
        <translation>7일</translation>
    </message>
    <message>
        <source>7 天后到期</source>
        <translation>7일 후 만료</translation>
    </message>
    <message>
        <source>30 天</source>
        <translation>30일</translation>
    </message>
    <message>
        <source>30 天后到期</source>
        <translation>30일 후 만료</translation>
    </message>
    <message>
        <source>90 天</source>
        <translation>90일</translation>
    </message>
    <message>
        <source>90 天后到期</source>
        <translation>90일 후 만료</translation>
    </message>
    <message>
        <source>永久</source>
        <translation>영구</translation>
    </message>
    <message>
        <source>永不过期</source>
        <translation>만료 없음</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>指定到期日期</source>
        <translation>만료 날짜 지정</translation>
    </message>
    <message>
        <source>链接设置</source>
        <translation>링크 설정</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>有效期</source>
        <translation>만료</translation>
    </message>
    <message>
        <source>当前：%1</source>
        <translation>현재: %1</translation>
    </message>
    <message>
        <source>访问密码</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>当前：已设置</source>
        <translation>현재: 설정됨</translation>
    </message>
    <message>
        <source>当前：未设置</source>
        <translation>현재: 설정 안 됨</translation>
    </message>
    <message>
        <source>输入新密码以修改</source>
        <translation>바꾸려면 새 비밀번호 입력</translation>
    </message>
    <message>
        <source>设置访问密码</source>
        <translation>비밀번호 설정</translation>
    </message>
    <message>
        <source>显示 / 隐藏密码</source>
        <translation>비밀번호 표시 / 숨기기</translation>
    </message>
    <message>
        <source>留空则保持原密码；输入新密码即可修改</source>
        <translation>비워 두면 기존 비밀번호를 유지하고, 새 비밀번호를 입력하면 바뀝니다</translation>
    </message>
    <message>
        <source>可选 · 4–64 个字符，访客需输入密码才能查看</source>
        <translation>선택 · 4–64자. 방문자가 보려면 입력해야 합니다</translation>
    </message>
    <message>
        <source>移除密码（任何人都能打开链接）</source>
        <translation>비밀번호 제거(링크가 있는 누구나 열 수 있음)</translation>
    </message>
    <message>
        <source>让链接立即失效</source>
        <translation>지금 링크 비활성화</translation>
    </message>
    <message>
        <source>访客将无法再打开，云端文件仍保留</source>
        <translation>방문자는 더 이상 열 수 없으며, 파일은 클라우드 공간에 남습니다</translation>
    </message>
    <message>
        <source>立即失效</source>
        <translation>지금 비활성화</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>让这条分享链接立即失效？已发出去的链接将无法再打开。</source>
        <translation>이 공유 링크를 지금 비활성화하시겠습니까? 보낸 링크는 더 이상 열리지 않습니다.</translation>
    </message>
    <message>
        <source>密码需要 4–64 个字符。</source>
        <translation>비밀번호는 4–64자여야 합니다.</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>복사 실패</translation>
    </message>
</context>
<context>
    <name>dravik::ui::StepEditorWindow</name>
    <message>
        <source>操作指南 - %1</source>
        <translation>단계 가이드 - %1</translation>
    </message>
    <message>
        <source>还没有步骤。点左侧的「＋」添加。</source>
        <translation>아직 단계가 없습니다. 왼쪽의 ‘＋’로 추가하세요.</translation>
    </message>
    <message>
        <source>找不到这一步的截图文件。</source>
        <translation>이 단계의 캡처 파일을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>新步骤</source>
        <translation>새 단계</translation>
    </message>
    <message>
        <source>无法保存图片，没有添加步骤：%1</source>
        <translation>이미지를 저장할 수 없어 단계를 추가하지 않았습니다: %1</translation>
    </message>
    <message>
        <source>已删除一个步骤（Ctrl+Z / 撤销可恢复）</source>
        <translation>단계를 삭제했습니다(Ctrl+Z / 실행 취소로 되돌릴 수 있음)</translation>
    </message>
    <message>
        <source>第一步不能是子步骤</source>
        <translation>첫 단계는 하위 단계가 될 수 없습니다</translation>
    </message>
    <message>
        <source>已导入 %1 个步骤</source>
        <translation>단계 %1개를 가져왔습니다</translation>
    </message>
    <message>
        <source>先在当前步骤上用「马赛克」框住要遮住的内容</source>
        <translation>먼저 현재 단계에서 ‘모자이크’로 가릴 부분을 선택하세요</translation>
    </message>
    <message>
        <source>所有步骤都已经有这些打码了</source>
        <translation>모든 단계에 이미 이 가림이 있습니다</translation>
    </message>
    <message>
        <source>已把 %1 处打码应用到 %2 个步骤</source>
        <translation>가림 %1곳을 단계 %2개에 적용했습니다</translation>
    </message>
    <message>
        <source>剪贴板里没有图片</source>
        <translation>클립보드에 이미지가 없습니다</translation>
    </message>
    <message>
        <source>无法保存操作指南：%1</source>
        <translation>단계 가이드를 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>封面</source>
        <translation>표지</translation>
    </message>
    <message>
        <source>封面：导出时放在第一页，右侧可以配置</source>
        <translation>표지: 내보낼 때 첫 페이지이며 오른쪽에서 설정합니다</translation>
    </message>
    <message>
        <source>导出时加在第一页</source>
        <translation>내보낼 때 첫 페이지로 추가</translation>
    </message>
    <message>
        <source>操作指南</source>
        <translation>단계 가이드</translation>
    </message>
    <message>
        <source>显示步骤列表</source>
        <translation>단계 목록 표시</translation>
    </message>
    <message>
        <source>文档标题</source>
        <translation>문서 제목</translation>
    </message>
    <message>
        <source>撤销标注</source>
        <translation>주석 실행 취소</translation>
    </message>
    <message>
        <source>重做标注</source>
        <translation>주석 다시 실행</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>预览…</source>
        <translation>미리보기…</translation>
    </message>
    <message>
        <source>PDF 文档…</source>
        <translation>PDF 문서…</translation>
    </message>
    <message>
        <source>Word 文档…</source>
        <translation>Word 문서…</translation>
    </message>
    <message>
        <source>PowerPoint 演示文稿…</source>
        <translation>PowerPoint 프레젠테이션…</translation>
    </message>
    <message>
        <source>HTML 文档…</source>
        <translation>HTML 문서…</translation>
    </message>
    <message>
        <source>Markdown…</source>
        <translation>Markdown…</translation>
    </message>
    <message>
        <source>SCORM 1.2 课件包…</source>
        <translation>SCORM 1.2 패키지…</translation>
    </message>
    <message>
        <source>JSON…</source>
        <translation>JSON…</translation>
    </message>
    <message>
        <source>收起步骤列表</source>
        <translation>단계 목록 숨기기</translation>
    </message>
    <message>
        <source>步骤</source>
        <translation>단계</translation>
    </message>
    <message>
        <source>撤销步骤操作</source>
        <translation>단계 작업 실행 취소</translation>
    </message>
    <message>
        <source>重做步骤操作</source>
        <translation>단계 작업 다시 실행</translation>
    </message>
    <message>
        <source>添加步骤</source>
        <translation>단계 추가</translation>
    </message>
    <message>
        <source>文字步骤</source>
        <translation>텍스트 단계</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>팁</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>粘贴剪贴板里的图片</source>
        <translation>클립보드 이미지 붙여넣기</translation>
    </message>
    <message>
        <source>从其他指南导入…</source>
        <translation>다른 가이드에서 가져오기…</translation>
    </message>
    <message>
        <source>选择图片文件…</source>
        <translation>이미지 파일 선택…</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>이미지 선택</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>이미지 (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>这是一个文字步骤：在下面填写标题和说明即可。</source>
        <translation>텍스트 단계입니다. 아래에 제목과 설명만 입력하세요.</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>适应窗口</source>
        <translation>창에 맞추기</translation>
    </message>
    <message>
        <source>标题与说明</source>
        <translation>제목 및 설명</translation>
    </message>
    <message>
        <source>收起标题与说明</source>
        <translation>제목 및 설명 숨기기</translation>
    </message>
    <message>
        <source>步骤标题，例如：点击「保存」按钮</source>
        <translation>단계 제목(예: ‘저장’ 버튼 클릭)</translation>
    </message>
    <message>
        <source>加粗</source>
        <translation>굵게</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>기울임꼴</translation>
    </message>
    <message>
        <source>删除线</source>
        <translation>취소선</translation>
    </message>
    <message>
        <source>无序列表</source>
        <translation>글머리 기호 목록</translation>
    </message>
    <message>
        <source>有序列表</source>
        <translation>번호 매기기 목록</translation>
    </message>
    <message>
        <source>插入链接</source>
        <translation>링크 넣기</translation>
    </message>
    <message>
        <source>文字颜色</source>
        <translation>글자 색</translation>
    </message>
    <message>
        <source>背景色</source>
        <translation>강조 색</translation>
    </message>
    <message>
        <source>清除格式</source>
        <translation>서식 지우기</translation>
    </message>
    <message>
        <source>添加说明（可选）：这一步为什么这样做、要注意什么……</source>
        <translation>설명 추가(선택): 이 단계의 이유, 주의할 점…</translation>
    </message>
    <message>
        <source>标注</source>
        <translation>주석</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>자르기</translation>
    </message>
    <message>
        <source>重置点击标记</source>
        <translation>클릭 표시 초기화</translation>
    </message>
    <message>
        <source>打码应用到所有步骤</source>
        <translation>가림을 모든 단계에 적용</translation>
    </message>
    <message>
        <source>先在当前步骤上用「马赛克」框住要遮住的内容，再点这里：其它步骤的同一位置也会被打码。</source>
        <translation>먼저 현재 단계에서 ‘모자이크’로 가릴 부분을 선택한 후 여기를 클릭하세요. 다른 단계의 같은 위치도 가려집니다.</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>스타일</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>내보내기 실패</translation>
    </message>
    <message>
        <source>没有可导出的步骤（全部被隐藏了）</source>
        <translation>내보낼 단계가 없습니다(모두 숨김)</translation>
    </message>
    <message>
        <source>正在导出…</source>
        <translation>내보내는 중…</translation>
    </message>
    <message>
        <source>已导出：%1</source>
        <translation>내보냄: %1</translation>
    </message>
    <message>
        <source>无法打开操作指南：%1</source>
        <translation>단계 가이드를 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>没有可预览的步骤（全部被隐藏了）</source>
        <translation>미리 볼 단계가 없습니다(모두 숨김)</translation>
    </message>
    <message>
        <source>导出时放在第一页，不占步骤序号</source>
        <translation>내보낼 때 첫 페이지이며 단계 번호가 붙지 않습니다</translation>
    </message>
    <message>
        <source>导出时加一页封面</source>
        <translation>내보낼 때 표지 추가</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>副标题</source>
        <translation>부제목</translation>
    </message>
    <message>
        <source>例如：新员工入职操作手册</source>
        <translation>예: 신입 사원 안내서</translation>
    </message>
    <message>
        <source>作者 / 部门</source>
        <translation>작성자 / 부서</translation>
    </message>
    <message>
        <source>可选</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>例如：2026-10-21（留空用创建日期）</source>
        <translation>예: 2026-10-21(비우면 만든 날짜)</translation>
    </message>
    <message>
        <source>强调色</source>
        <translation>강조 색</translation>
    </message>
    <message>
        <source>徽标</source>
        <translation>로고</translation>
    </message>
    <message>
        <source>选择徽标…</source>
        <translation>로고 선택…</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>选择徽标</source>
        <translation>로고 선택</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.webp *.bmp)</source>
        <translation>이미지 (*.png *.jpg *.jpeg *.webp *.bmp)</translation>
    </message>
    <message>
        <source>无法保存徽标：%1</source>
        <translation>로고를 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>无徽标</source>
        <translation>로고 없음</translation>
    </message>
    <message>
        <source>无法保存裁剪后的图片，已撤销裁剪：%1</source>
        <translation>자른 이미지를 저장할 수 없어 자르기를 취소했습니다: %1</translation>
    </message>
    <message>
        <source>块标题（留空显示「提示 / 警告 / 备注」）</source>
        <translation>블록 제목(비우면 ‘팁 / 경고 / 메모’)</translation>
    </message>
    <message>
        <source>块内容：补充说明（可选）</source>
        <translation>블록 내용: 보충 설명(선택)</translation>
    </message>
    <message>
        <source>链接地址（只支持 http / https）</source>
        <translation>링크 주소(http / https만)</translation>
    </message>
    <message>
        <source>链接只支持 http 或 https 地址</source>
        <translation>링크는 http 또는 https 주소만 쓸 수 있습니다</translation>
    </message>
    <message>
        <source>撤销输入</source>
        <translation>입력 실행 취소</translation>
    </message>
    <message>
        <source>重做输入</source>
        <translation>입력 다시 실행</translation>
    </message>
    <message>
        <source>展开标题与说明</source>
        <translation>제목 및 설명 표시</translation>
    </message>
    <message>
        <source>封面未启用 · 导出时不含这一页</source>
        <translation>표지 꺼짐 · 내보낼 때 이 페이지 제외</translation>
    </message>
    <message>
        <source>在下方填写内容</source>
        <translation>아래에 내용을 입력하세요</translation>
    </message>
    <message>
        <source>在下方填写标题和说明</source>
        <translation>아래에 제목과 설명을 입력하세요</translation>
    </message>
    <message>
        <source>已隐藏 · 导出时跳过</source>
        <translation>숨김 · 내보낼 때 건너뜀</translation>
    </message>
    <message numerus="yes">
        <source>%n 步</source>
        <translation>
            <numerusform>%n단계</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共 %n 步</source>
        <translation>
            <numerusform>총 %n단계</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dravik::ui::StepImportDialog</name>
    <message>
        <source>从其他指南导入步骤</source>
        <translation>다른 가이드에서 단계 가져오기</translation>
    </message>
    <message>
        <source>选择文件夹…</source>
        <translation>폴더 선택…</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>全不选</source>
        <translation>모두 해제</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>选择一份操作指南的文件夹</source>
        <translation>단계 가이드 폴더 선택</translation>
    </message>
    <message>
        <source>这个文件夹里没有操作指南（缺少 doc.json）</source>
        <translation>이 폴더에는 단계 가이드가 없습니다(doc.json 없음)</translation>
    </message>
    <message>
        <source>还没有其他的操作指南。可以点「选择文件夹…」指定一份。</source>
        <translation>다른 단계 가이드가 아직 없습니다. ‘폴더 선택…’으로 지정할 수 있습니다.</translation>
    </message>
    <message>
        <source>读不出这份操作指南</source>
        <translation>이 단계 가이드를 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>（无标题）</source>
        <translation>(제목 없음)</translation>
    </message>
    <message numerus="yes">
        <source>%1（%n 步）</source>
        <translation>
            <numerusform>%1(%n단계)</numerusform>
        </translation>
    </message>
    <message>
        <source>[提示块] %1</source>
        <translation>[알림 블록] %1</translation>
    </message>
    <message>
        <source>[文字] %1</source>
        <translation>[텍스트] %1</translation>
    </message>
</context>
<context>
    <name>dravik::ui::StepListView</name>
    <message>
        <source>在文档中显示</source>
        <translation>문서에 표시</translation>
    </message>
    <message>
        <source>在文档中隐藏</source>
        <translation>문서에서 숨기기</translation>
    </message>
    <message>
        <source>提升为顶层步骤</source>
        <translation>최상위 단계로</translation>
    </message>
    <message>
        <source>设为子步骤</source>
        <translation>하위 단계로</translation>
    </message>
    <message>
        <source>复制步骤</source>
        <translation>단계 복제</translation>
    </message>
    <message>
        <source>在下方插入文字步骤</source>
        <translation>아래에 텍스트 단계 넣기</translation>
    </message>
    <message>
        <source>普通文字步骤</source>
        <translation>일반 텍스트 단계</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>팁</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>在下方插入提示块</source>
        <translation>아래에 알림 블록 넣기</translation>
    </message>
    <message>
        <source>块类型</source>
        <translation>블록 유형</translation>
    </message>
    <message>
        <source>删除步骤</source>
        <translation>단계 삭제</translation>
    </message>
</context>
<context>
    <name>dravik::ui::StepPreviewWindow</name>
    <message>
        <source>预览 - %1</source>
        <translation>미리보기 - %1</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>미리보기</translation>
    </message>
    <message>
        <source>返回编辑</source>
        <translation>편집으로 돌아가기</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>PDF 文档…</source>
        <translation>PDF 문서…</translation>
    </message>
    <message>
        <source>Word 文档…</source>
        <translation>Word 문서…</translation>
    </message>
    <message>
        <source>PowerPoint 演示文稿…</source>
        <translation>PowerPoint 프레젠테이션…</translation>
    </message>
    <message>
        <source>HTML 文档…</source>
        <translation>HTML 문서…</translation>
    </message>
    <message>
        <source>Markdown…</source>
        <translation>Markdown…</translation>
    </message>
    <message>
        <source>SCORM 1.2 课件包…</source>
        <translation>SCORM 1.2 패키지…</translation>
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
        <translation>취소</translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation>버리기</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>완료</translation>
    </message>
    <message numerus="yes">
        <source>已忽略 %n 次点击（拖拽 / 所选应用之外 / 暂停期间）</source>
        <translation>
            <numerusform>클릭 %n회 무시됨(끌기, 선택한 앱 밖, 일시 정지 중)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已暂停 · %n 步</source>
        <translation>
            <numerusform>일시 정지 · %n단계</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已记录 %n 步</source>
        <translation>
            <numerusform>%n단계 기록됨</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>丢弃已记录的 %n 个步骤？无法恢复。</source>
        <translation>
            <numerusform>기록한 %n단계를 버리시겠습니까? 되돌릴 수 없습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dravik::ui::ThicknessCapsule</name>
    <message>
        <source>线宽（悬停滚轮调整）</source>
        <translation>선 두께(포인터를 올리고 휠로 조정)</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ToolbarConfigDialog</name>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ToolbarLayoutEditor</name>
    <message>
        <source>按住工具拖动：在工具栏内松手 = 调整位置；拖进下方「待选工具」= 收起；拖回工具栏 = 显示。单击也可切换。收起的工具会放在截图工具栏末尾的展开箭头里。</source>
        <translation>도구를 끌어 보세요. 도구 모음 안에 놓으면 위치가 바뀌고, 아래 ‘숨긴 도구’에 놓으면 숨겨지며, 도구 모음에 다시 놓으면 표시됩니다. 클릭해도 전환됩니다. 숨긴 도구는 캡처 도구 모음 끝의 화살표 안에 있습니다.</translation>
    </message>
    <message>
        <source>工具栏配置</source>
        <translation>도구 모음 사용자 지정</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>도구 모음</translation>
    </message>
    <message>
        <source>待选工具（拖到这里 = 收起）</source>
        <translation>숨긴 도구(여기에 놓으면 숨김)</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ToolbarWidget</name>
    <message>
        <source>配置工具栏</source>
        <translation>도구 모음 사용자 지정</translation>
    </message>
    <message>
        <source>展开收起的工具</source>
        <translation>숨긴 도구 표시</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>도형</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>선</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>펜</translation>
    </message>
    <message>
        <source>马克笔</source>
        <translation>형광펜</translation>
    </message>
    <message>
        <source>橡皮</source>
        <translation>지우개</translation>
    </message>
    <message>
        <source>智能擦除</source>
        <translation>스마트 지우기</translation>
    </message>
    <message>
        <source>聚光灯</source>
        <translation>스포트라이트</translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation>돋보기</translation>
    </message>
    <message>
        <source>水印</source>
        <translation>워터마크</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>모자이크</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>OCR</source>
        <translation>텍스트 인식</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>长截图</source>
        <translation>스크롤 캡처</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>업로드</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>복사</translation>
    </message>
</context>
<context>
    <name>dravik::ui::VideoCanvas</name>
    <message>
        <source>加载中…</source>
        <translation>불러오는 중…</translation>
    </message>
</context>
<context>
    <name>dravik::ui::VideoEditWindow</name>
    <message>
        <source>基础</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>밝게</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>원</translation>
    </message>
    <message>
        <source>手型</source>
        <translation>손</translation>
    </message>
    <message>
        <source>填充箭头</source>
        <translation>채운 화살표</translation>
    </message>
    <message>
        <source>线性箭头</source>
        <translation>선 화살표</translation>
    </message>
    <message>
        <source>视频编辑</source>
        <translation>동영상 편집기</translation>
    </message>
    <message>
        <source>展开侧边栏</source>
        <translation>사이드바 표시</translation>
    </message>
    <message>
        <source>原始</source>
        <translation>원본</translation>
    </message>
    <message>
        <source>跟随视频的比例</source>
        <translation>동영상 비율을 따름</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>收起侧边栏</source>
        <translation>사이드바 숨기기</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>分割</source>
        <translation>분할</translation>
    </message>
    <message>
        <source>删除片段</source>
        <translation>클립 삭제</translation>
    </message>
    <message>
        <source>循环播放</source>
        <translation>반복 재생</translation>
    </message>
    <message>
        <source>系统声音</source>
        <translation>시스템 소리</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>缩小时间轴</source>
        <translation>타임라인 축소</translation>
    </message>
    <message>
        <source>放大时间轴</source>
        <translation>타임라인 확대</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>播放 / 暂停</source>
        <translation>재생 / 일시 정지</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>作用于当前轨道</source>
        <translation>현재 트랙에 적용</translation>
    </message>
    <message>
        <source>去掉分界（并进相邻片段）</source>
        <translation>분할 제거(이웃 클립과 합침)</translation>
    </message>
    <message>
        <source>请先加载视频</source>
        <translation>먼저 동영상을 불러오세요</translation>
    </message>
    <message>
        <source>播放头此刻在被删片段上（这里已无素材），请移到要分割的片段里</source>
        <translation>재생 헤드가 삭제된 클립 위에 있습니다(소재 없음). 분할할 클립 안으로 옮기세요</translation>
    </message>
    <message>
        <source>这一段太短了，不能再分</source>
        <translation>이 클립은 너무 짧아 분할할 수 없습니다</translation>
    </message>
    <message>
        <source>播放头离片段边缘太近：两端各留 %1ms 以上才能分割</source>
        <translation>재생 헤드가 클립 가장자리에 너무 가깝습니다. 분할하려면 양쪽에 %1ms 이상 남겨야 합니다</translation>
    </message>
    <message>
        <source>这段录制里没有这条轨道</source>
        <translation>이 녹화에는 해당 트랙이 없습니다</translation>
    </message>
    <message>
        <source>播放头此刻在被删片段上（这里已无素材），请移到要分割的位置</source>
        <translation>재생 헤드가 삭제된 클립 위에 있습니다(소재 없음). 분할할 위치로 옮기세요</translation>
    </message>
    <message>
        <source>播放头离分界太近：两端各留 %1ms 以上才能分割</source>
        <translation>재생 헤드가 분할 지점에 너무 가깝습니다. 분할하려면 양쪽에 %1ms 이상 남겨야 합니다</translation>
    </message>
    <message>
        <source>导出为 MP4 视频…</source>
        <translation>MP4 동영상으로 내보내기…</translation>
    </message>
    <message>
        <source>导出为 GIF 动图…</source>
        <translation>GIF로 내보내기…</translation>
    </message>
    <message>
        <source>导出并生成分享链接…</source>
        <translation>내보내고 공유 링크 만들기…</translation>
    </message>
    <message>
        <source>保存为 .dravik 工程…</source>
        <translation>.dravik 프로젝트로 저장…</translation>
    </message>
    <message>
        <source>原画直存 · %1MB · 秒级</source>
        <translation>원본 스트림 · %1MB · 몇 초</translation>
    </message>
    <message>
        <source>%1Mbps · %2MB · 约%3s</source>
        <translation>%1Mbps · %2MB · 약 %3초</translation>
    </message>
    <message>
        <source>当前有叠加 / 缩放 / 背景 / 剪辑等需烧录的效果：高 = 按最高码率重编码，放大缩小也清晰；关掉这些效果则可原画直存（零损失 · 秒级）</source>
        <translation>오버레이, 확대/축소, 배경, 편집처럼 영상에 새겨야 하는 효과가 있습니다. ‘높음’은 최고 비트레이트로 다시 인코딩해 확대해도 선명합니다. 이 효과를 끄면 원본 스트림 그대로 저장합니다(무손실 · 몇 초).</translation>
    </message>
    <message>
        <source>无烧录效果：选「高」= 原画直存，与预览 / 源文件完全一致，零损失、秒级完成</source>
        <translation>새길 효과가 없습니다. ‘높음’을 고르면 원본 스트림 그대로 저장하며 미리보기·원본과 같고 무손실로 몇 초 만에 끝납니다</translation>
    </message>
    <message>
        <source>声音</source>
        <translation>소리</translation>
    </message>
    <message>
        <source>视频质量</source>
        <translation>동영상 화질</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>开始导出</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>导出 GIF</source>
        <translation>GIF 내보내기</translation>
    </message>
    <message>
        <source>导出视频</source>
        <translation>동영상 내보내기</translation>
    </message>
    <message>
        <source>GIF 动图 (*.gif)</source>
        <translation>GIF 애니메이션 (*.gif)</translation>
    </message>
    <message>
        <source>MP4 视频 (*.mp4)</source>
        <translation>MP4 동영상 (*.mp4)</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>내보내기 실패</translation>
    </message>
    <message>
        <source>正在导出…（Esc 取消）</source>
        <translation>내보내는 중…(Esc로 취소)</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>배경</translation>
    </message>
    <message>
        <source>光标</source>
        <translation>커서</translation>
    </message>
    <message>
        <source>录制时的鼠标指针与点击效果</source>
        <translation>녹화 당시의 마우스 포인터와 클릭 효과</translation>
    </message>
    <message>
        <source>这段视频没有鼠标记录（用「录制并编辑」录制才会记录光标、点击和按键）。</source>
        <translation>이 동영상에는 마우스 기록이 없습니다(‘녹화 후 편집’으로 녹화해야 커서, 클릭, 키가 기록됩니다).</translation>
    </message>
    <message>
        <source>显示光标</source>
        <translation>커서 표시</translation>
    </message>
    <message>
        <source>点击效果</source>
        <translation>클릭 효과</translation>
    </message>
    <message>
        <source>显示轨迹</source>
        <translation>궤적 표시</translation>
    </message>
    <message>
        <source>静止时隐藏</source>
        <translation>멈추면 숨기기</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>스타일</translation>
    </message>
    <message>
        <source>原色</source>
        <translation>원래 색</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>更多设置</source>
        <translation>추가 설정</translation>
    </message>
    <message>
        <source>行为</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>平滑</source>
        <translation>부드럽게</translation>
    </message>
    <message>
        <source>点击弹跳</source>
        <translation>클릭 튕김</translation>
    </message>
    <message>
        <source>残影</source>
        <translation>잔상</translation>
    </message>
    <message>
        <source>边缘模糊</source>
        <translation>가장자리 흐림</translation>
    </message>
    <message>
        <source>弹跳时长</source>
        <translation>튕김 시간</translation>
    </message>
    <message>
        <source>点击颜色</source>
        <translation>클릭 색</translation>
    </message>
    <message>
        <source>点击涟漪</source>
        <translation>클릭 물결</translation>
    </message>
    <message>
        <source>线宽</source>
        <translation>선 두께</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>불투명도</translation>
    </message>
    <message>
        <source>按键</source>
        <translation>키</translation>
    </message>
    <message>
        <source>把按下的快捷键显示在画面上</source>
        <translation>누른 단축키를 화면에 표시합니다</translation>
    </message>
    <message>
        <source>这段视频没有按键记录，这里的设置不会生效。画面里已有的按键是「快速录制」时直接录进去的，无法再调整；想在这里调整按键，请用「录制并编辑」录制（需要「输入监控」权限，并保持「按键效果」打开）。</source>
        <translation>이 동영상에는 키 기록이 없어 여기 설정이 적용되지 않습니다. 화면에 보이는 키는 ‘빠른 녹화’로 새겨진 것이라 조정할 수 없습니다. 여기에서 키를 조정하려면 ‘녹화 후 편집’으로 녹화하세요(입력 모니터링 권한과 ‘키 표시’ 켜기 필요).</translation>
    </message>
    <message>
        <source>显示按键</source>
        <translation>키 표시</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>左下</source>
        <translation>왼쪽 아래</translation>
    </message>
    <message>
        <source>下中</source>
        <translation>아래쪽 가운데</translation>
    </message>
    <message>
        <source>右下</source>
        <translation>오른쪽 아래</translation>
    </message>
    <message>
        <source>也可以直接在预览里拖动按键。</source>
        <translation>미리보기에서 키를 직접 끌 수도 있습니다.</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>외곽선</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>채우기</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>색</translation>
    </message>
    <message>
        <source>自由位置</source>
        <translation>자유 위치</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>확대/축소</translation>
    </message>
    <message>
        <source>点击处自动放大，镜头跟随光标</source>
        <translation>클릭한 곳을 자동으로 확대하고 커서를 따라갑니다</translation>
    </message>
    <message>
        <source>这段视频没有鼠标记录，没法自动分析。可以在时间轴「缩放」轨道上拖动，手动添加缩放段。</source>
        <translation>이 동영상에는 마우스 기록이 없어 자동 분석할 수 없습니다. 타임라인의 ‘확대/축소’ 트랙을 끌어 확대 구간을 직접 추가할 수 있습니다.</translation>
    </message>
    <message>
        <source>智能缩放</source>
        <translation>스마트 확대</translation>
    </message>
    <message>
        <source>强度</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>轻</source>
        <translation>약하게</translation>
    </message>
    <message>
        <source>约 1.25 倍</source>
        <translation>약 1.25배</translation>
    </message>
    <message>
        <source>中</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>约 1.5 倍</source>
        <translation>약 1.5배</translation>
    </message>
    <message>
        <source>强</source>
        <translation>강하게</translation>
    </message>
    <message>
        <source>约 2 倍</source>
        <translation>약 2배</translation>
    </message>
    <message>
        <source>重新分析</source>
        <translation>다시 분석</translation>
    </message>
    <message>
        <source>添加一段</source>
        <translation>구간 추가</translation>
    </message>
    <message>
        <source>选中的缩放段</source>
        <translation>선택한 확대 구간</translation>
    </message>
    <message>
        <source>%1 – %2（%3 秒）</source>
        <translation>%1 – %2(%3초)</translation>
    </message>
    <message>
        <source>倍数</source>
        <translation>배율</translation>
    </message>
    <message>
        <source>在预览里拖动蓝色虚线框，可以调整放大的位置。</source>
        <translation>미리보기의 파란 점선 상자를 끌어 확대 위치를 조정할 수 있습니다.</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>가운데</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>共 %1 段。点时间轴上的紫色块可以单独调整。</source>
        <translation>총 %1구간. 타임라인의 보라색 블록을 클릭하면 따로 조정할 수 있습니다.</translation>
    </message>
    <message>
        <source>聚焦时长</source>
        <translation>집중 시간</translation>
    </message>
    <message>
        <source>清除全部缩放段</source>
        <translation>모든 확대 구간 지우기</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>把摄像头画面合成成画中画</source>
        <translation>카메라 화면을 화면 속 화면으로 합성합니다</translation>
    </message>
    <message>
        <source>这段录制里没有摄像头画面。录制并编辑时在面板里打开「摄像头」，就会单独录下来；也可以现在选一段视频，合成成画中画。</source>
        <translation>이 녹화에는 카메라 화면이 없습니다. ‘녹화 후 편집’ 때 패널에서 ‘카메라’를 켜면 따로 녹화됩니다. 지금 동영상을 골라 화면 속 화면으로 합성할 수도 있습니다.</translation>
    </message>
    <message>
        <source>选择摄像头视频…</source>
        <translation>카메라 동영상 선택…</translation>
    </message>
    <message>
        <source>选择摄像头视频</source>
        <translation>카메라 동영상 선택</translation>
    </message>
    <message>
        <source>视频 (*.mp4 *.mov *.m4v)</source>
        <translation>동영상 (*.mp4 *.mov *.m4v)</translation>
    </message>
    <message>
        <source>无法读取这段视频</source>
        <translation>이 동영상을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>显示摄像头（总开关）</source>
        <translation>카메라 표시(전체)</translation>
    </message>
    <message>
        <source>显示摄像头</source>
        <translation>카메라 표시</translation>
    </message>
    <message>
        <source>此片段显示摄像头</source>
        <translation>이 클립에 카메라 표시</translation>
    </message>
    <message>
        <source>应用到所有片段</source>
        <translation>모든 클립에 적용</translation>
    </message>
    <message>
        <source>想让摄像头在不同时间段有不同的位置：在时间轴「摄像头」轨道上点「分割」，再分别设置每一段。</source>
        <translation>시간대마다 카메라 위치를 다르게 하려면 타임라인의 ‘카메라’ 트랙에서 ‘분할’을 클릭한 뒤 구간별로 설정하세요.</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>도형</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>둥근 모서리</translation>
    </message>
    <message>
        <source>也可以直接在预览里拖动摄像头。</source>
        <translation>미리보기에서 카메라를 직접 끌 수도 있습니다.</translation>
    </message>
    <message>
        <source>镜像</source>
        <translation>좌우 반전</translation>
    </message>
    <message>
        <source>阴影</source>
        <translation>그림자</translation>
    </message>
    <message>
        <source>系统声音与麦克风可以按时间段分别开关</source>
        <translation>시스템 소리와 마이크는 시간대별로 켜고 끌 수 있습니다</translation>
    </message>
    <message>
        <source>这段录制里没有声音。录制时在面板里打开「系统声音」或「麦克风」，成片里就会带上对应的音轨。</source>
        <translation>이 녹화에는 소리가 없습니다. 녹화할 때 패널에서 ‘시스템 소리’나 ‘마이크’를 켜면 해당 오디오 트랙이 포함됩니다.</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>此片段有声音</source>
        <translation>이 클립에 소리 포함</translation>
    </message>
    <message>
        <source>在时间轴「%1」轨道上点「分割」，就能把它按时间段分别开关。</source>
        <translation>타임라인의 ‘%1’ 트랙에서 ‘분할’을 클릭하면 시간대별로 켜고 끌 수 있습니다.</translation>
    </message>
    <message>
        <source>隐藏</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>开</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>关</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>保存录制工程</source>
        <translation>녹화 프로젝트 저장</translation>
    </message>
    <message>
        <source>Dravik 录制 (*.dravik)</source>
        <translation>Dravik 녹화 (*.dravik)</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>저장하지 못했습니다</translation>
    </message>
    <message>
        <source>左上</source>
        <translation>왼쪽 위</translation>
    </message>
    <message>
        <source>上中</source>
        <translation>위쪽 가운데</translation>
    </message>
    <message>
        <source>右上</source>
        <translation>오른쪽 위</translation>
    </message>
    <message>
        <source>左中</source>
        <translation>왼쪽 가운데</translation>
    </message>
    <message>
        <source>右中</source>
        <translation>오른쪽 가운데</translation>
    </message>
    <message>
        <source>低 · 省空间</source>
        <translation>낮음 · 작은 파일</translation>
    </message>
    <message>
        <source>中 · 推荐</source>
        <translation>중간 · 권장</translation>
    </message>
    <message>
        <source>高 · 超高清</source>
        <translation>높음 · 최고 화질</translation>
    </message>
    <message>
        <source>片段 %1 / %2 · %3 – %4</source>
        <translation>클립 %1 / %2 · %3 – %4</translation>
    </message>
    <message>
        <source>撤销：%1</source>
        <translation>실행 취소: %1</translation>
    </message>
    <message>
        <source>重做：%1</source>
        <translation>다시 실행: %1</translation>
    </message>
    <message>
        <source>片段边界</source>
        <translation>클립 경계</translation>
    </message>
    <message>
        <source>缩放范围</source>
        <translation>확대 범위</translation>
    </message>
    <message>
        <source>添加缩放</source>
        <translation>확대 추가</translation>
    </message>
    <message>
        <source>轨道分界</source>
        <translation>트랙 경계</translation>
    </message>
    <message>
        <source>移动摄像头</source>
        <translation>카메라 이동</translation>
    </message>
    <message>
        <source>缩放焦点</source>
        <translation>확대 초점</translation>
    </message>
    <message>
        <source>摄像头设置</source>
        <translation>카메라 설정</translation>
    </message>
    <message>
        <source>摄像头开关</source>
        <translation>카메라 켜기/끄기</translation>
    </message>
    <message>
        <source>应用到全部</source>
        <translation>모두에 적용</translation>
    </message>
    <message>
        <source>摄像头片段</source>
        <translation>카메라 구간</translation>
    </message>
    <message>
        <source>声音片段</source>
        <translation>소리 구간</translation>
    </message>
    <message>
        <source>声音开关</source>
        <translation>소리 켜기/끄기</translation>
    </message>
    <message>
        <source>智能缩放开关</source>
        <translation>스마트 확대 켜기/끄기</translation>
    </message>
    <message>
        <source>缩放强度</source>
        <translation>확대 강도</translation>
    </message>
    <message>
        <source>缩放倍数</source>
        <translation>확대 배율</translation>
    </message>
    <message>
        <source>清除缩放</source>
        <translation>확대 지우기</translation>
    </message>
    <message>
        <source>自动缩放</source>
        <translation>자동 확대</translation>
    </message>
    <message>
        <source>删除缩放</source>
        <translation>확대 삭제</translation>
    </message>
    <message>
        <source>合并</source>
        <translation>병합</translation>
    </message>
    <message>
        <source>已撤销：%1</source>
        <translation>실행 취소됨: %1</translation>
    </message>
    <message>
        <source>已重做：%1</source>
        <translation>다시 실행됨: %1</translation>
    </message>
    <message>
        <source>录制里的视频无法打开：%1</source>
        <translation>녹화 안의 동영상을 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>指针记录已损坏，读不出来：光标效果和自动缩放已略去。</source>
        <translation>포인터 기록이 손상되어 읽을 수 없습니다. 커서 효과와 자동 확대는 빠졌습니다.</translation>
    </message>
    <message numerus="yes">
        <source>指针记录中有 %n 行已损坏并被略去：光标效果和自动缩放可能不完整。</source>
        <translation>
            <numerusform>포인터 기록 중 %n줄이 손상되어 빠졌습니다. 커서 효과와 자동 확대가 불완전할 수 있습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>按键记录已损坏，读不出来：按键显示已略去。</source>
        <translation>키 기록이 손상되어 읽을 수 없습니다. 키 표시는 빠졌습니다.</translation>
    </message>
    <message numerus="yes">
        <source>按键记录中有 %n 行已损坏并被略去：按键显示可能不完整。</source>
        <translation>
            <numerusform>키 기록 중 %n줄이 손상되어 빠졌습니다. 키 표시가 불완전할 수 있습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>视频本身可以照常编辑和导出。</source>
        <translation>동영상 자체는 평소처럼 편집하고 내보낼 수 있습니다.</translation>
    </message>
    <message>
        <source>正在保存工程，保存完成后窗口会关闭…（Esc 取消）</source>
        <translation>프로젝트를 저장하는 중입니다. 완료되면 창이 닫힙니다…(Esc로 취소)</translation>
    </message>
    <message>
        <source>正在导出，请等导出完成后再保存工程。</source>
        <translation>내보내는 중입니다. 완료된 후에 프로젝트를 저장하세요.</translation>
    </message>
    <message>
        <source>正在保存工程…（Esc 取消）</source>
        <translation>프로젝트 저장 중…(Esc로 취소)</translation>
    </message>
    <message>
        <source>正在保存工程，请等保存完成后再试。</source>
        <translation>프로젝트를 저장하는 중입니다. 완료된 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>工程已保存</source>
        <translation>프로젝트를 저장했습니다</translation>
    </message>
    <message>
        <source>工程没有保存到「%1」：%2
请换一个文件夹或文件名再试；如果磁盘已满，请先腾出空间。</source>
        <translation>프로젝트를 &quot;%1&quot;에 저장하지 못했습니다: %2
다른 폴더나 파일 이름으로 다시 시도하세요. 디스크가 가득 찼다면 먼저 공간을 확보하세요.</translation>
    </message>
    <message>
        <source>视频文件「%1」从 %2 起已损坏，之后的画面读不出来：时间轴到 %2 为止，可以照常编辑和导出这之前的部分。录制被中断、复制或下载没有完成的文件常会这样。如果还有原文件，请重新复制一份再打开。</source>
        <translation>동영상 파일 ‘%1’은(는) %2부터 손상되어 그 뒤의 화면을 읽을 수 없습니다. 타임라인은 %2에서 끝나며, 그 앞부분은 평소처럼 편집하고 내보낼 수 있습니다. 녹화가 중단되었거나 복사 또는 다운로드가 끝나지 않은 파일에서 자주 생깁니다. 원본이 있다면 다시 복사한 뒤 새 복사본을 여세요.</translation>
    </message>
</context>
<context>
    <name>dravik::ui::VideoTimeline</name>
    <message>
        <source>视频</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>확대/축소</translation>
    </message>
    <message>
        <source>在此处拖动添加缩放段，或在左侧「缩放」里自动分析</source>
        <translation>여기를 끌어 확대 구간을 추가하거나 왼쪽 ‘확대/축소’에서 자동 분석하세요</translation>
    </message>
</context>
<context>
    <name>dravik::ui::WelcomeWindow</name>
    <message>
        <source>欢迎使用 Dravik</source>
        <translation>Dravik에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>极速桌面截屏工具</source>
        <translation>빠른 데스크톱 캡처</translation>
    </message>
    <message>
        <source>开始使用</source>
        <translation>시작하기</translation>
    </message>
    <message>
        <source>Dravik 常驻在系统托盘，点击图标即可截图</source>
        <translation>Dravik은 시스템 트레이에 있습니다. 아이콘을 클릭하면 캡처합니다</translation>
    </message>
    <message>
        <source>操作手册</source>
        <translation>설명서</translation>
    </message>
    <message>
        <source>随时截图</source>
        <translation>언제든 캡처</translation>
    </message>
    <message>
        <source>按下快捷键，截取屏幕任意区域</source>
        <translation>단축키를 눌러 화면의 원하는 영역을 캡처</translation>
    </message>
    <message>
        <source>丰富标注</source>
        <translation>다양한 주석</translation>
    </message>
    <message>
        <source>矩形 · 箭头 · 画笔 · 文字 · 马赛克 · 序号 · 聚光灯 · 放大镜 · 水印</source>
        <translation>사각형 · 화살표 · 펜 · 텍스트 · 모자이크 · 번호 · 스포트라이트 · 돋보기 · 워터마크</translation>
    </message>
    <message>
        <source>贴图到桌面</source>
        <translation>바탕 화면에 고정</translation>
    </message>
    <message>
        <source>把截图钉在屏幕上，对照查看</source>
        <translation>캡처를 화면에 고정해 비교해 보세요</translation>
    </message>
    <message>
        <source>历史回溯</source>
        <translation>기록</translation>
    </message>
    <message>
        <source>随时翻回之前的截图</source>
        <translation>언제든 이전 캡처로 돌아가기</translation>
    </message>
    <message>
        <source>长截图</source>
        <translation>스크롤 캡처</translation>
    </message>
    <message>
        <source>滚动截屏，自动拼成一张长图</source>
        <translation>스크롤하여 긴 이미지 하나로 이어 붙이기</translation>
    </message>
    <message>
        <source>录屏 / GIF</source>
        <translation>화면 녹화 / GIF</translation>
    </message>
    <message>
        <source>录制屏幕任意区域，一键导出</source>
        <translation>화면의 원하는 영역을 녹화하고 한 번에 내보내기</translation>
    </message>
    <message>
        <source>图片编辑</source>
        <translation>이미지 편집기</translation>
    </message>
    <message>
        <source>智能擦除 · 丰富背景 · 图片拼接</source>
        <translation>스마트 지우기 · 다양한 배경 · 이미지 이어 붙이기</translation>
    </message>
    <message>
        <source>视频编辑</source>
        <translation>동영상 편집기</translation>
    </message>
    <message>
        <source>背景 · 光标 · 摄像头 · 按键显示 · 自定义缩放</source>
        <translation>배경 · 포인터 · 카메라 · 키 표시 · 사용자 지정 확대</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>캡처</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>上一张</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>下一张</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>开启权限，Dravik 才能正常工作</source>
        <translation>Dravik이 제대로 작동하도록 권한을 허용하세요</translation>
    </message>
    <message>
        <source>屏幕录制</source>
        <translation>화면 기록</translation>
    </message>
    <message>
        <source>截图和录屏必需，授权后重启 Dravik 生效</source>
        <translation>캡처와 화면 녹화에 필요합니다. 허용한 후 Dravik을 다시 시작하세요</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>손쉬운 사용</translation>
    </message>
    <message>
        <source>截图时识别窗口里的按钮 / 输入框</source>
        <translation>캡처할 때 창 안의 버튼과 입력란을 감지합니다</translation>
    </message>
    <message>
        <source>输入监控</source>
        <translation>입력 모니터링</translation>
    </message>
    <message>
        <source>录屏时显示点击和按键效果</source>
        <translation>화면 녹화 중 클릭과 키를 표시합니다</translation>
    </message>
    <message>
        <source>麦克风、摄像头：在录屏面板里点开启时，才会询问。</source>
        <translation>마이크와 카메라는 녹화 패널에서 켤 때 묻습니다.</translation>
    </message>
    <message>
        <source>✓ 已授权</source>
        <translation>✓ 허용됨</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>허용</translation>
    </message>
    <message>
        <source>去系统设置</source>
        <translation>시스템 설정 열기</translation>
    </message>
    <message>
        <source>不可用</source>
        <translation>사용 불가</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>在「设置 › 快捷键」中换一个组合；被其他程序占用的组合在那个程序放开后自动恢复。</source>
        <translation>설정 › 단축키에서 다른 조합을 선택하세요. 다른 프로그램이 사용 중인 조합은 그 프로그램이 놓아 주면 자동으로 다시 작동합니다.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>依次应用 system / zh / en，打印 app 与 Qt 自带翻译的结果后退出（诊断用）。</source>
        <translation>각 언어를 차례로 적용해 프로그램과 Qt의 번역 결과를 출력한 후 종료합니다(진단용).</translation>
    </message>
    <message>
        <source>Dravik 截图 / 标注 / 贴图工具</source>
        <translation>Dravik: 캡처, 주석, 고정</translation>
    </message>
    <message>
        <source>长截图截本应用自己的窗口：开一个自滚动窗口当目标，滚动后预览 / 成品必须包含滚动后的画面。</source>
        <translation>이 프로그램 자체 창을 스크롤 캡처합니다. 자동으로 스크롤되는 창을 대상으로 하며, 미리보기와 결과에 스크롤한 내용이 있어야 합니다.</translation>
    </message>
    <message>
        <source>长截图截真实的截图历史页：滚动后预览 / 成品必须包含滚动后的画面。</source>
        <translation>실제 캡처 기록을 스크롤 캡처합니다. 미리보기와 결과에 스크롤한 내용이 있어야 합니다.</translation>
    </message>
    <message>
        <source>打开设置窗口，1.2 秒后把窗口服务器合成的窗口存成 PNG 并退出（诊断用）。</source>
        <translation>설정 창을 열고 1.2초 후 합성된 창을 PNG로 저장한 뒤 종료합니다(진단용).</translation>
    </message>
    <message>
        <source>打开欢迎页，1.2 秒后存成 PNG 并退出（诊断 / 界面目视检查用）。</source>
        <translation>환영 창을 열고 1.2초 후 PNG로 저장한 뒤 종료합니다(진단 및 육안 확인용).</translation>
    </message>
    <message>
        <source>用合成图代替系统抓屏（无需屏幕录制权限，排查界面问题用）。</source>
        <translation>화면 대신 합성 이미지를 사용합니다(화면 기록 권한 불필요, UI 디버깅용).</translation>
    </message>
    <message>
        <source>录屏端到端自检：选区 → 录制面板 → 开始 → 停止 → 校验成品。</source>
        <translation>화면 녹화 종단 간 자체 테스트: 선택 → 녹화 패널 → 시작 → 중지 → 결과 확인.</translation>
    </message>
    <message>
        <source>录屏自检模式 quick|gif|edit。</source>
        <translation>화면 녹화 자체 테스트 모드: quick|gif|edit.</translation>
    </message>
    <message>
        <source>启动后 N 毫秒自动退出（冒烟测试用）。</source>
        <translation>시작 후 N밀리초 뒤 종료합니다(스모크 테스트용).</translation>
    </message>
    <message>
        <source>启动后直接打开设置窗口。</source>
        <translation>시작 후 설정 창을 엽니다.</translation>
    </message>
    <message>
        <source>启动后直接打开截图历史页。</source>
        <translation>시작 후 캡처 기록을 엽니다.</translation>
    </message>
    <message>
        <source>启动后立即发起一次截图。</source>
        <translation>시작하자마자 캡처를 시작합니다.</translation>
    </message>
    <message>
        <source>真屏自检：选区 → 点击工具条 → 抓取含覆盖层的屏幕，输出到目录。</source>
        <translation>실제 화면 자체 테스트: 선택 → 도구 모음 클릭 → 오버레이가 있는 화면을 가져와 폴더에 출력.</translation>
    </message>
    <message>
        <source>长截图端到端自检（配 --fake-capture）：选区 → 长截图 → 合成抓屏滚动 → Enter 完成 → 与真值逐点比对。</source>
        <translation>스크롤 캡처 종단 간 자체 테스트(--fake-capture와 함께): 선택 → 스크롤 캡처 → 합성 화면 스크롤 → Enter → 정답과 픽셀 비교.</translation>
    </message>
    <message>
        <source>贴图真窗口自检：层级 / 跨 Space / 置顶 / 点击穿透 / 隐藏恢复。</source>
        <translation>고정 창 자체 테스트: 쌓임 순서, 작업 공간, 항상 위, 클릭 통과, 숨기기와 복원.</translation>
    </message>
    <message>
        <source>截图历史导航的键盘自检：真实覆盖层 + 真实全局按键，前台 / 非前台各跑一遍。</source>
        <translation>기록 탐색 키보드 자체 테스트: 실제 오버레이와 실제 전역 키로, 포커스가 있을 때와 없을 때 모두 실행.</translation>
    </message>
    <message>
        <source>用户流程 QA：真实输入事件叠加多种交互并检查不变式。</source>
        <translation>사용자 흐름 QA: 실제 입력 이벤트로 여러 상호작용을 겹쳐 불변 조건을 확인합니다.</translation>
    </message>
    <message>
        <source>属性栏输入框的真实键盘自检（序号框 / 水印框）。</source>
        <translation>속성 표시줄 입력란의 실제 키보드 자체 테스트(번호, 워터마크).</translation>
    </message>
    <message>
        <source>激活状态探针：会话结束后 Dravik 是否仍是前台应用。</source>
        <translation>활성 상태 검사: 세션이 끝난 뒤에도 Dravik이 활성 앱인지.</translation>
    </message>
    <message>
        <source>多桌面探针：覆盖层是否落在当前桌面。</source>
        <translation>작업 공간 검사: 오버레이가 현재 작업 공간에 나타나는지.</translation>
    </message>
    <message>
        <source>会话中切到别的应用再回来仍能继续框选。</source>
        <translation>세션 중 다른 앱으로 갔다가 돌아와도 계속 선택할 수 있는지.</translation>
    </message>
    <message>
        <source>多显示器多桌面探针：副屏截图时覆盖层落在副屏当前桌面。</source>
        <translation>다중 디스플레이 검사: 두 번째 디스플레이에서 캡처할 때 오버레이가 그 현재 작업 공간에 나타나는지.</translation>
    </message>
    <message>
        <source>保存框探针：点保存后原生保存框弹着时 Dravik 仍是前台应用。</source>
        <translation>저장 대화 상자 검사: 저장 대화 상자가 열려 있는 동안 Dravik이 활성 앱인지.</translation>
    </message>
    <message>
        <source>设置开关探针：用真实 HID 鼠标点击逐个点开关，确认会翻转。</source>
        <translation>설정 스위치 검사: 실제 마우스로 스위치를 하나씩 클릭해 바뀌는지 확인합니다.</translation>
    </message>
    <message>
        <source>打印并清除系统残留的修饰键按住状态。</source>
        <translation>시스템이 눌린 것으로 여기는 보조 키를 출력하고 해제합니다.</translation>
    </message>
    <message>
        <source>贴图越界探针：把贴图放到屏幕外再读回几何。</source>
        <translation>화면 밖 고정 검사: 고정 이미지를 화면 밖으로 옮긴 뒤 위치를 다시 읽습니다.</translation>
    </message>
    <message>
        <source>窗口类 QA：设置 / 图片编辑 / 历史页逐项操作与被裁文字扫描。</source>
        <translation>창 QA: 설정, 이미지 편집기, 기록을 차례로 조작하고 잘린 텍스트를 찾습니다.</translation>
    </message>
    <message>
        <source>贴图 QA：真实 HID 双击 / 滚轮 / 拖动。</source>
        <translation>고정 QA: 실제 마우스로 더블클릭, 휠, 끌기.</translation>
    </message>
    <message>
        <source>视频编辑页 QA。</source>
        <translation>동영상 편집기 QA.</translation>
    </message>
    <message>
        <source>托盘菜单 QA。</source>
        <translation>트레이 메뉴 QA.</translation>
    </message>
    <message>
        <source>全局热键叠加 QA。</source>
        <translation>전역 단축키 QA.</translation>
    </message>
    <message>
        <source>中文输入法就地输入探针：开输入框 + 注入真实拼音按键，看框有没有变宽。</source>
        <translation>입력기 검사: 입력란을 열고 실제 병음 키를 보내 입력란이 넓어지는지 확인합니다.</translation>
    </message>
    <message>
        <source>用录制指南给「图片编辑」做一份操作指南（真实点击自己的界面）。</source>
        <translation>자체 화면을 실제로 클릭해 이미지 편집기의 단계 가이드를 기록합니다.</translation>
    </message>
    <message>
        <source>step-dogfood 的标题 / 描述 JSON（{title, steps:[{title, desc}]}）。</source>
        <translation>step-dogfood의 제목과 설명 JSON({title, steps:[{title, desc}]}).</translation>
    </message>
    <message>
        <source>用指定语言（system / zh / en）跑这次会话，**不写回设置**（自检、界面目视检查用）。</source>
        <translation>이번 세션을 지정한 언어로 실행하며 설정에는 저장하지 않습니다(자체 테스트 및 육안 확인용).</translation>
    </message>
    <message>
        <source>要打开的 .dravik 录制文件或图片。</source>
        <translation>열 .dravik 녹화 파일 또는 이미지.</translation>
    </message>
    <message>
        <source>界面语言截图：各窗口与覆盖层逐个截图，扫描被裁文字和未翻译的中文。</source>
        <translation>언어별 스크린샷: 각 창과 오버레이를 차례로 캡처하고 잘린 텍스트와 번역되지 않은 중국어를 찾습니다.</translation>
    </message>
</context>
</TS>
