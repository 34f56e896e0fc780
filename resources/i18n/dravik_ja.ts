<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="zh_CN">
<context>
    <name>Account</name>
    <message>
        <source>邮箱格式不正确。</source>
        <translation>メールアドレスの形式が正しくありません。</translation>
    </message>
    <message>
        <source>验证码不正确或已过期，请重新获取。</source>
        <translation>確認コードが正しくないか、期限切れです。もう一度取得してください。</translation>
    </message>
    <message>
        <source>验证码错误次数过多，请重新获取验证码。</source>
        <translation>確認コードの誤りが多すぎます。新しいコードを取得してください。</translation>
    </message>
    <message>
        <source>请求太频繁，请 %1 秒后再试。</source>
        <translation>リクエストが多すぎます。%1 秒後にもう一度お試しください。</translation>
    </message>
    <message>
        <source>请求太频繁，请稍后再试。</source>
        <translation>リクエストが多すぎます。しばらくしてからお試しください。</translation>
    </message>
    <message>
        <source>验证码邮件发送失败，请稍后重试。</source>
        <translation>確認コードのメールを送信できませんでした。しばらくしてからお試しください。</translation>
    </message>
    <message>
        <source>无法连接到服务器，请检查网络后重试。</source>
        <translation>サーバーに接続できません。ネットワークを確認してからお試しください。</translation>
    </message>
    <message>
        <source>登录已失效，请重新登录。</source>
        <translation>ログインの有効期限が切れました。もう一度ログインしてください。</translation>
    </message>
    <message>
        <source>你在网页上拒绝了这次登录。</source>
        <translation>ブラウザーでこのログインが拒否されました。</translation>
    </message>
    <message>
        <source>登录等待超时（确认码 10 分钟内有效），请重新点「在浏览器中登录」。</source>
        <translation>ログインがタイムアウトしました（コードの有効期間は 10 分です）。もう一度「ブラウザーでログイン」をクリックしてください。</translation>
    </message>
    <message>
        <source>当前版本不支持浏览器登录。</source>
        <translation>このバージョンはブラウザーでのログインに対応していません。</translation>
    </message>
    <message>
        <source>服务器返回了无法识别的结果，请稍后重试。</source>
        <translation>サーバーから認識できない応答がありました。しばらくしてからお試しください。</translation>
    </message>
    <message>
        <source>操作失败（%1）。</source>
        <translation>操作に失敗しました（%1）。</translation>
    </message>
    <message>
        <source>请先登录账号，再使用云空间分享。</source>
        <translation>クラウドスペースで共有するにはログインしてください。</translation>
    </message>
    <message>
        <source>云空间容量已满，请先删除一些文件。</source>
        <translation>クラウドスペースがいっぱいです。ファイルをいくつか削除してください。</translation>
    </message>
    <message>
        <source>文件太大，超过了单个文件的大小上限。</source>
        <translation>ファイルが大きすぎます。1 ファイルあたりの上限を超えています。</translation>
    </message>
    <message>
        <source>暂不支持分享这种类型的文件。</source>
        <translation>この種類のファイルはまだ共有できません。</translation>
    </message>
    <message>
        <source>无法从这个文件生成用于安全检查的截图，请换一个文件再试。</source>
        <translation>このファイルから安全チェック用のプレビューを作成できません。別のファイルでお試しください。</translation>
    </message>
    <message>
        <source>这张图片没有通过自动安全检查（或已被举报），无法生成分享链接。</source>
        <translation>この画像は自動安全チェックを通過しなかった（または報告された）ため、共有リンクを作成できません。</translation>
    </message>
    <message>
        <source>这张图片没有通过自动安全检查（或已被举报），无法生成分享链接。如果是误判，请联系%1。</source>
        <translation>この画像は自動安全チェックを通過しなかった（または報告された）ため、共有リンクを作成できません。誤判定の場合は %1 までご連絡ください。</translation>
    </message>
    <message>
        <source>这个文件正在复核中，暂时不能删除。</source>
        <translation>このファイルは審査中のため、まだ削除できません。</translation>
    </message>
    <message>
        <source>密码需要 4–64 个字符。</source>
        <translation>パスワードは 4～64 文字にしてください。</translation>
    </message>
    <message>
        <source>有效期需要在未来，且不超过 10 年。</source>
        <translation>有効期限は未来の日付で、10 年以内にしてください。</translation>
    </message>
    <message>
        <source>已取消上传。</source>
        <translation>アップロードをキャンセルしました。</translation>
    </message>
    <message>
        <source>正在上传另一个文件，请稍后再试。</source>
        <translation>別のファイルをアップロード中です。しばらくしてからお試しください。</translation>
    </message>
    <message>
        <source>读取文件失败，无法上传。</source>
        <translation>ファイルを読み込めないため、アップロードできません。</translation>
    </message>
    <message>
        <source>未通过自动安全检查（或已被举报）</source>
        <translation>自動安全チェックを通過しませんでした（または報告されました）</translation>
    </message>
    <message>
        <source>无法生成安全检查截图</source>
        <translation>安全チェック用のプレビューを作成できません</translation>
    </message>
    <message>
        <source>文件太大</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
    <message>
        <source>不支持这种文件类型</source>
        <translation>このファイル形式には対応していません</translation>
    </message>
    <message>
        <source>云空间容量已满</source>
        <translation>クラウドスペースがいっぱいです</translation>
    </message>
    <message>
        <source>未登录或登录已过期</source>
        <translation>ログインしていないか、期限切れです</translation>
    </message>
    <message>
        <source>网络连接失败</source>
        <translation>ネットワークに接続できません</translation>
    </message>
    <message>
        <source>没有配置在线服务。请把 DRAVIK_API_BASE 设为服务地址，再重新启动 Dravik。</source>
        <translation>オンラインサービスが設定されていません。DRAVIK_API_BASE にサービスのアドレスを設定して、Dravik を再起動してください。</translation>
    </message>
    <message>
        <source>没有配置在线服务</source>
        <translation>オンラインサービスが設定されていません</translation>
    </message>
</context>
<context>
    <name>BackgroundGenerator</name>
    <message>
        <source>马卡龙</source>
        <translation>マカロン</translation>
    </message>
    <message>
        <source>星空紫</source>
        <translation>星空パープル</translation>
    </message>
    <message>
        <source>蜜桃</source>
        <translation>ピーチ</translation>
    </message>
    <message>
        <source>海盐</source>
        <translation>シーソルト</translation>
    </message>
    <message>
        <source>莫兰迪</source>
        <translation>モランディ</translation>
    </message>
    <message>
        <source>落日</source>
        <translation>夕日</translation>
    </message>
    <message>
        <source>晚霞</source>
        <translation>夕焼け</translation>
    </message>
    <message>
        <source>薄荷</source>
        <translation>ミント</translation>
    </message>
    <message>
        <source>薰衣草</source>
        <translation>ラベンダー</translation>
    </message>
    <message>
        <source>极光</source>
        <translation>オーロラ</translation>
    </message>
    <message>
        <source>珊瑚</source>
        <translation>コーラル</translation>
    </message>
    <message>
        <source>紫夜</source>
        <translation>紫の夜</translation>
    </message>
    <message>
        <source>海洋</source>
        <translation>オーシャン</translation>
    </message>
    <message>
        <source>日落</source>
        <translation>サンセット</translation>
    </message>
    <message>
        <source>森林</source>
        <translation>フォレスト</translation>
    </message>
    <message>
        <source>赛博</source>
        <translation>サイバー</translation>
    </message>
    <message>
        <source>夜幕</source>
        <translation>夜のとばり</translation>
    </message>
    <message>
        <source>晨雾</source>
        <translation>朝霧</translation>
    </message>
    <message>
        <source>复古</source>
        <translation>レトロ</translation>
    </message>
    <message>
        <source>糖果</source>
        <translation>キャンディ</translation>
    </message>
    <message>
        <source>柔光点</source>
        <translation>ソフトドット</translation>
    </message>
    <message>
        <source>流光渐变</source>
        <translation>流れるグラデーション</translation>
    </message>
    <message>
        <source>美学流体</source>
        <translation>フルイド</translation>
    </message>
    <message>
        <source>网格阵列</source>
        <translation>グリッド</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>使用</source>
        <translation>使用</translation>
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
        <translation>GIF のフレームサイズが無効です</translation>
    </message>
    <message>
        <source>GifEncoder: 打开输出文件失败</source>
        <translation>GIF ファイルを書き込み用に開けませんでした</translation>
    </message>
    <message>
        <source>GifEncoder: 流未初始化或帧数据为空</source>
        <translation>GIF エンコーダーが開始されていないか、フレームが空です</translation>
    </message>
    <message>
        <source>GifEncoder: 帧尺寸与流不一致</source>
        <translation>フレームのサイズが GIF と一致しません</translation>
    </message>
    <message>
        <source>GifEncoder: 帧量化失败</source>
        <translation>フレームを GIF の色数に変換できませんでした</translation>
    </message>
    <message>
        <source>GifEncoder: 帧列表为空</source>
        <translation>GIF にするフレームがありません</translation>
    </message>
    <message>
        <source>GifEncoder: 帧尺寸不一致</source>
        <translation>GIF のフレームサイズがそろっていません</translation>
    </message>
    <message>
        <source>GifEncoder: 帧像素缓冲不足（byteLength &lt; width*height*bpp）</source>
        <translation>GIF フレームのピクセルデータが不足しています</translation>
    </message>
    <message>
        <source>GifEncoder: 写入输出文件失败</source>
        <translation>GIF ファイルを書き込めませんでした</translation>
    </message>
</context>
<context>
    <name>HotkeyEdit</name>
    <message>
        <source>请按下新的快捷键…</source>
        <translation>新しいショートカットを押してください…</translation>
    </message>
    <message>
        <source>未设置</source>
        <translation>未設定</translation>
    </message>
</context>
<context>
    <name>LinuxAutoStart</name>
    <message>
        <source>写入自启动文件失败</source>
        <translation>自動起動ファイルを書き込めませんでした</translation>
    </message>
</context>
<context>
    <name>LinuxCamera</name>
    <message>
        <source>摄像头无法使用：请确认已接入摄像头，并确认当前用户有权访问视频设备（video 组）</source>
        <translation>カメラを使用できません。カメラが接続されていること、現在のユーザーがビデオデバイスを使用できること（video グループ）を確認してください</translation>
    </message>
    <message>
        <source>摄像头没有在预览</source>
        <translation>カメラがプレビュー中ではありません</translation>
    </message>
    <message>
        <source>摄像头没有录到画面</source>
        <translation>カメラの映像が録画されていません</translation>
    </message>
</context>
<context>
    <name>LinuxScreenRecorder</name>
    <message>
        <source>找不到要录制的显示器</source>
        <translation>録画するディスプレイが見つかりません</translation>
    </message>
    <message>
        <source>录制区域无效</source>
        <translation>録画範囲が無効です</translation>
    </message>
    <message>
        <source>抓取屏幕失败</source>
        <translation>画面を取得できませんでした</translation>
    </message>
    <message>
        <source>录制区域太小</source>
        <translation>録画範囲が小さすぎます</translation>
    </message>
    <message>
        <source>无法录制麦克风：%1</source>
        <translation>マイクを録音できません: %1</translation>
    </message>
    <message>
        <source>写入视频失败</source>
        <translation>動画を書き込めませんでした</translation>
    </message>
    <message>
        <source>这次录制没有系统声音：%1。请确认声音服务（PulseAudio）在运行，并有播放设备。</source>
        <translation>この録画にはシステム音声が入りません：%1。サウンドサーバー（PulseAudio）が動作していて、再生デバイスがあることを確認してください。</translation>
    </message>
</context>
<context>
    <name>LongCaptureLoss</name>
    <message>
        <source>长截图可能不完整</source>
        <translation>キャプチャが不完全かもしれません</translation>
    </message>
    <message>
        <source>有些行未能拼接，在图中灰色条带处缺失。请放慢滚动，重新截图。</source>
        <translation>一部の行をつなげられず、灰色の帯の部分が欠けています。ゆっくりスクロールして撮り直してください。</translation>
    </message>
    <message>
        <source>有些行位置不确定，可能缺失或重复。请放慢滚动，重新截图。</source>
        <translation>一部の行の位置が不確かで、欠けたり重複したりしている可能性があります。ゆっくりスクロールして撮り直してください。</translation>
    </message>
</context>
<context>
    <name>LongCaptureStitcher</name>
    <message>
        <source>长截图占用的内存已达到上限，之后滚动的内容没有拼入</source>
        <translation>スクロールキャプチャがメモリの上限に達しました。以降にスクロールした内容は含まれていません</translation>
    </message>
    <message>
        <source>长截图已达到 %1 像素高的上限，之后滚动的内容没有拼入</source>
        <translation>スクロールキャプチャが高さの上限（%1 ピクセル）に達しました。以降にスクロールした内容は含まれていません</translation>
    </message>
    <message>
        <source>内存不足，长截图无法完成拼接</source>
        <translation>メモリが不足しているため、スクロールキャプチャを完成できません</translation>
    </message>
    <message>
        <source>屏幕分辨率已改变，之后滚动的内容没有拼入</source>
        <translation>画面の解像度が変わりました。以降にスクロールした内容は含まれていません</translation>
    </message>
    <message>
        <source>部分内容未能拼入，长截图可能不完整；请放慢滚动后重新截图</source>
        <translation>一部の内容をつなげられませんでした。キャプチャが不完全な可能性があります。ゆっくりスクロールして撮り直してください</translation>
    </message>
</context>
<context>
    <name>OcrEngine</name>
    <message>
        <source>本版本不含文字识别组件：运行 scripts/fetch_ocr_models.sh 安装模型，或将模型放入 %1</source>
        <translation>このビルドには文字認識が含まれていません。scripts/fetch_ocr_models.sh を実行してモデルをインストールするか、モデルを %1 に置いてください</translation>
    </message>
    <message>
        <source>缺少 OCR 模型文件：%1（运行 scripts/fetch_ocr_models.sh）</source>
        <translation>文字認識モデルのファイルがありません: %1（scripts/fetch_ocr_models.sh を実行してください）</translation>
    </message>
    <message>
        <source>无法读取 %1</source>
        <translation>%1 を読み込めません</translation>
    </message>
    <message>
        <source>rec 字典为空：%1</source>
        <translation>認識用の辞書が空です: %1</translation>
    </message>
    <message>
        <source>加载 OCR 模型失败：%1</source>
        <translation>文字認識モデルを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>引擎未就绪</source>
        <translation>文字認識の準備ができていません</translation>
    </message>
    <message>
        <source>图像太小</source>
        <translation>画像が小さすぎます</translation>
    </message>
    <message>
        <source>内存不足，无法转换图像</source>
        <translation>メモリが不足しているため、画像を変換できません</translation>
    </message>
    <message>
        <source>找不到 OCR 模型（运行 scripts/fetch_ocr_models.sh 下载到 models/ocr/）</source>
        <translation>文字認識モデルが見つかりません（scripts/fetch_ocr_models.sh を実行して models/ocr/ にダウンロードしてください）</translation>
    </message>
    <message>
        <source>加载 OCR 模型失败</source>
        <translation>文字認識モデルを読み込めませんでした</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>%1失败（%2）</source>
        <translation>%1に失敗しました（%2）</translation>
    </message>
    <message>
        <source>打开系统声音</source>
        <translation>システム音声を開く処理</translation>
    </message>
    <message>
        <source>打开麦克风</source>
        <translation>マイクを開く処理</translation>
    </message>
    <message>
        <source>没有可用的播放设备</source>
        <translation>使用できる再生デバイスがありません</translation>
    </message>
    <message>
        <source>没有可用的麦克风</source>
        <translation>使用できるマイクがありません</translation>
    </message>
    <message>
        <source>没有音频片段</source>
        <translation>音声クリップがありません</translation>
    </message>
    <message>
        <source>没有可用的音轨</source>
        <translation>使用できる音声トラックがありません</translation>
    </message>
    <message>
        <source>没有这条音轨</source>
        <translation>その音声トラックはありません</translation>
    </message>
    <message>
        <source>FFmpeg：%1失败（%2）</source>
        <translation>FFmpeg: %1に失敗しました（%2）</translation>
    </message>
    <message>
        <source>设置解码输出格式</source>
        <translation>デコード出力形式の設定</translation>
    </message>
    <message>
        <source>读不到视频画面</source>
        <translation>動画の映像を読み込めません</translation>
    </message>
    <message>
        <source>无法定位到起点</source>
        <translation>開始位置に移動できません</translation>
    </message>
    <message>
        <source>读不到第一帧</source>
        <translation>最初のフレームを読み込めません</translation>
    </message>
    <message>
        <source>视频尺寸无效</source>
        <translation>動画のサイズが無効です</translation>
    </message>
    <message>
        <source>创建写入器</source>
        <translation>書き込み処理の作成</translation>
    </message>
    <message>
        <source>添加视频流</source>
        <translation>映像ストリームの追加</translation>
    </message>
    <message>
        <source>设置输入格式</source>
        <translation>入力形式の設定</translation>
    </message>
    <message>
        <source>开始写入</source>
        <translation>書き込みの開始</translation>
    </message>
    <message>
        <source>写入器没有打开</source>
        <translation>書き込み処理が開かれていません</translation>
    </message>
    <message>
        <source>收尾</source>
        <translation>ファイルの仕上げ</translation>
    </message>
    <message>
        <source>没有要写入的片段</source>
        <translation>書き込む内容がありません</translation>
    </message>
    <message>
        <source>写入视频失败</source>
        <translation>動画を書き込めませんでした</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>ファイルを開く処理</translation>
    </message>
    <message>
        <source>读取流信息</source>
        <translation>ストリーム情報の読み込み</translation>
    </message>
    <message>
        <source>查找视频流</source>
        <translation>映像ストリームの検索</translation>
    </message>
    <message>
        <source>创建输出</source>
        <translation>出力の作成</translation>
    </message>
    <message>
        <source>添加音频流</source>
        <translation>音声ストリームの追加</translation>
    </message>
    <message>
        <source>无法混合音轨</source>
        <translation>音声トラックをミックスできませんでした</translation>
    </message>
    <message>
        <source>创建文件</source>
        <translation>ファイルの作成</translation>
    </message>
    <message>
        <source>定位</source>
        <translation>シーク</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>書き込み</translation>
    </message>
    <message>
        <source>编码音频</source>
        <translation>音声のエンコード</translation>
    </message>
    <message>
        <source>读取视频</source>
        <translation>動画の読み込み</translation>
    </message>
    <message>
        <source>完成写入</source>
        <translation>ファイルの仕上げ</translation>
    </message>
    <message>
        <source>原画直存只能保存一段连续的范围</source>
        <translation>元のストリームのまま保存できるのは連続した 1 区間だけです</translation>
    </message>
    <message>
        <source>无法载入媒体组件（FFmpeg），请重新安装 Dravik</source>
        <translation>メディアコンポーネント (FFmpeg) を読み込めません。Dravik を再インストールしてください</translation>
    </message>
    <message>
        <source>找不到文件「%1」：它可能已被移动或删除。</source>
        <translation>ファイル「%1」が見つかりません。移動または削除された可能性があります。</translation>
    </message>
    <message>
        <source>没有读取文件「%1」的权限。</source>
        <translation>ファイル「%1」を読み取る権限がありません。</translation>
    </message>
    <message>
        <source>「%1」是文件夹，不是视频文件。</source>
        <translation>「%1」はフォルダーで、動画ファイルではありません。</translation>
    </message>
    <message>
        <source>视频文件「%1」不完整或已损坏，读不出它的格式：录制被中断、复制或下载没有完成的文件常会这样。如果还有原文件，请重新复制一份再打开。</source>
        <translation>動画ファイル「%1」は不完全か破損しているため、形式を読み取れません。録画が中断されたり、コピーやダウンロードが完了しなかったりしたファイルでよく起こります。元のファイルがあれば、もう一度コピーしてから開いてください。</translation>
    </message>
    <message>
        <source>「%1」里没有视频画面（可能只有声音）：请选择一个视频文件。</source>
        <translation>「%1」には映像がありません（音声だけの可能性があります）。動画ファイルを選んでください。</translation>
    </message>
    <message>
        <source>不支持这个视频的编码格式（%1）：请先用其他程序把它转成 H.264 编码的 MP4，再打开。</source>
        <translation>この動画のコーデック（%1）には対応していません。先に別のプログラムで H.264 の MP4 に変換してから開いてください。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>图像缺失</source>
        <translation>画像がありません</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>保存済み</translation>
    </message>
    <message>
        <source>已贴图</source>
        <translation>ピン留め済み</translation>
    </message>
    <message>
        <source>已编辑</source>
        <translation>編集済み</translation>
    </message>
    <message>
        <source>已导入</source>
        <translation>インポート済み</translation>
    </message>
    <message>
        <source>已分享</source>
        <translation>共有済み</translation>
    </message>
    <message>
        <source>录屏</source>
        <translation>画面録画</translation>
    </message>
    <message>
        <source>录制指南</source>
        <translation>手順ガイドを記録</translation>
    </message>
    <message>
        <source>已导出</source>
        <translation>書き出し済み</translation>
    </message>
    <message>
        <source>未完成</source>
        <translation>未完了</translation>
    </message>
    <message>
        <source>点击移除标签「%1」</source>
        <translation>クリックしてタグ「%1」を外す</translation>
    </message>
    <message>
        <source>噪点</source>
        <translation>ノイズ</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>拡大率</translation>
    </message>
    <message>
        <source>格宽</source>
        <translation>セルの幅</translation>
    </message>
    <message>
        <source>格高</source>
        <translation>セルの高さ</translation>
    </message>
    <message>
        <source>振幅</source>
        <translation>振幅</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>角の丸み</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>輪郭</translation>
    </message>
    <message>
        <source>画布旋转</source>
        <translation>キャンバスの回転</translation>
    </message>
    <message>
        <source>单元旋转</source>
        <translation>セルの回転</translation>
    </message>
    <message>
        <source>波动</source>
        <translation>波</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>把当前颜色加进色板</source>
        <translation>現在の色をパレットに追加</translation>
    </message>
    <message>
        <source>左：原来的颜色&#x3000;右：现在的颜色</source>
        <translation>左: 元の色&#x3000;右: 現在の色</translation>
    </message>
    <message>
        <source>取色：点一下，再点画面上任意位置吸取颜色（Esc 取消）</source>
        <translation>色を取得: ここをクリックしてから、画面上の任意の位置をクリックします（Esc でキャンセル）</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>指南</source>
        <translation>ガイド</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <source>今天</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>近三天</source>
        <translation>過去 3 日間</translation>
    </message>
    <message>
        <source>近 7 天</source>
        <translation>過去 7 日間</translation>
    </message>
    <message>
        <source>以上</source>
        <translation>それ以前</translation>
    </message>
    <message>
        <source>自定义颜色</source>
        <translation>カスタムカラー</translation>
    </message>
    <message>
        <source>原色</source>
        <translation>元の色</translation>
    </message>
    <message numerus="yes">
        <source>%n 步</source>
        <translation>
            <numerusform>%n ステップ</numerusform>
        </translation>
    </message>
    <message>
        <source>导出 HTML</source>
        <translation>HTML を書き出す</translation>
    </message>
    <message>
        <source>HTML 文档 (*.html)</source>
        <translation>HTML ドキュメント (*.html)</translation>
    </message>
    <message>
        <source>导出 PDF</source>
        <translation>PDF を書き出す</translation>
    </message>
    <message>
        <source>PDF 文档 (*.pdf)</source>
        <translation>PDF ドキュメント (*.pdf)</translation>
    </message>
    <message>
        <source>导出 Markdown</source>
        <translation>Markdown を書き出す</translation>
    </message>
    <message>
        <source>Markdown 文档 (*.md)</source>
        <translation>Markdown ドキュメント (*.md)</translation>
    </message>
    <message>
        <source>导出 Word</source>
        <translation>Word を書き出す</translation>
    </message>
    <message>
        <source>Word 文档 (*.docx)</source>
        <translation>Word 文書 (*.docx)</translation>
    </message>
    <message>
        <source>导出 PowerPoint</source>
        <translation>PowerPoint を書き出す</translation>
    </message>
    <message>
        <source>PowerPoint 演示文稿 (*.pptx)</source>
        <translation>PowerPoint プレゼンテーション (*.pptx)</translation>
    </message>
    <message>
        <source>导出 SCORM 课件包</source>
        <translation>SCORM パッケージを書き出す</translation>
    </message>
    <message>
        <source>SCORM 1.2 课件包 (*.zip)</source>
        <translation>SCORM 1.2 パッケージ (*.zip)</translation>
    </message>
    <message>
        <source>导出 JSON</source>
        <translation>JSON を書き出す</translation>
    </message>
    <message>
        <source>JSON 文件 (*.json)</source>
        <translation>JSON ファイル (*.json)</translation>
    </message>
</context>
<context>
    <name>QStyledItemDelegate</name>
    <message>
        <source>（未命名）</source>
        <translation>（無題）</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>适应窗口</source>
        <translation>ウィンドウに合わせる</translation>
    </message>
    <message>
        <source>原始大小（100%）</source>
        <translation>実際のサイズ（100%）</translation>
    </message>
</context>
<context>
    <name>SaveService</name>
    <message>
        <source>没有可保存的图片</source>
        <translation>保存する画像がありません</translation>
    </message>
    <message>
        <source>未指定保存目录</source>
        <translation>保存先フォルダーが指定されていません</translation>
    </message>
    <message>
        <source>无法创建目录：%1</source>
        <translation>フォルダーを作成できません：%1</translation>
    </message>
    <message>
        <source>写入文件失败：%1</source>
        <translation>ファイルの書き込みに失敗しました：%1</translation>
    </message>
    <message>
        <source>磁盘已满。请腾出空间，或在设置的「保存」页换一个保存位置。</source>
        <translation>ディスクがいっぱいです。空き容量を増やすか、設定の「保存」ページで別の保存先を選んでください。</translation>
    </message>
    <message>
        <source>没有写入这个文件夹的权限。请在设置的「保存」页换一个保存位置。</source>
        <translation>このフォルダーに書き込む権限がありません。設定の「保存」ページで別の保存先を選んでください。</translation>
    </message>
    <message>
        <source>这个文件夹在只读的磁盘上。请在设置的「保存」页换一个保存位置。</source>
        <translation>このフォルダーは読み取り専用のディスク上にあります。設定の「保存」ページで別の保存先を選んでください。</translation>
    </message>
    <message>
        <source>文件超过了系统允许的大小。</source>
        <translation>ファイルがシステムで許可されたサイズを超えています。</translation>
    </message>
    <message>
        <source>写入文件失败：%1
%2</source>
        <translation>ファイルの書き込みに失敗しました：%1
%2</translation>
    </message>
</context>
<context>
    <name>ShareSettingsDialog</name>
    <message>
        <source>永不过期</source>
        <translation>無期限</translation>
    </message>
    <message>
        <source>%1 到期</source>
        <translation>%1 に期限切れ</translation>
    </message>
    <message>
        <source>已于 %1 过期</source>
        <translation>%1 に期限切れになりました</translation>
    </message>
</context>
<context>
    <name>StepExport</name>
    <message>
        <source>无法创建图片目录：%1</source>
        <translation>画像フォルダーを作成できません: %1</translation>
    </message>
    <message>
        <source>无法写入图片：%1</source>
        <translation>画像を書き込めません: %1</translation>
    </message>
    <message>
        <source>无法生成 PDF</source>
        <translation>PDF を作成できませんでした</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>zh-CN</source>
        <translation>ja</translation>
    </message>
    <message numerus="yes">
        <source>共 %n 步</source>
        <translation>
            <numerusform>全 %n ステップ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StepTitle</name>
    <message>
        <source>按钮</source>
        <translation>ボタン</translation>
    </message>
    <message>
        <source>下拉菜单</source>
        <translation>ドロップダウンメニュー</translation>
    </message>
    <message>
        <source>菜单项</source>
        <translation>メニュー項目</translation>
    </message>
    <message>
        <source>菜单</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>单选按钮</source>
        <translation>ラジオボタン</translation>
    </message>
    <message>
        <source>链接</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>输入框</source>
        <translation>入力欄</translation>
    </message>
    <message>
        <source>标签页</source>
        <translation>タブ</translation>
    </message>
    <message>
        <source>列表项</source>
        <translation>リスト項目</translation>
    </message>
    <message>
        <source>按下按键</source>
        <translation>キーを押す</translation>
    </message>
    <message>
        <source>按下 %1</source>
        <translation>%1 を押す</translation>
    </message>
    <message>
        <source>在 %1 中按下 %2</source>
        <translation>%1 で %2 を押す</translation>
    </message>
    <message>
        <source>双击</source>
        <translation>ダブルクリック</translation>
    </message>
    <message>
        <source>右键点击</source>
        <translation>右クリック</translation>
    </message>
    <message>
        <source>点击</source>
        <translation>クリック</translation>
    </message>
    <message>
        <source>在 %1 中双击</source>
        <translation>%1 でダブルクリック</translation>
    </message>
    <message>
        <source>在 %1 中右键点击</source>
        <translation>%1 で右クリック</translation>
    </message>
    <message>
        <source>在 %1 中点击</source>
        <translation>%1 でクリック</translation>
    </message>
    <message>
        <source>双击「%1」</source>
        <translation>「%1」をダブルクリック</translation>
    </message>
    <message>
        <source>双击「%1」%2</source>
        <translation>「%1」%2をダブルクリック</translation>
    </message>
    <message>
        <source>右键点击「%1」</source>
        <translation>「%1」を右クリック</translation>
    </message>
    <message>
        <source>右键点击「%1」%2</source>
        <translation>「%1」%2を右クリック</translation>
    </message>
    <message>
        <source>点击「%1」</source>
        <translation>「%1」をクリック</translation>
    </message>
    <message>
        <source>点击「%1」%2</source>
        <translation>「%1」%2をクリック</translation>
    </message>
    <message>
        <source>如何使用 %1</source>
        <translation>%1 の使い方</translation>
    </message>
    <message>
        <source>操作指南 %1</source>
        <translation>手順ガイド %1</translation>
    </message>
</context>
<context>
    <name>WelcomeArt</name>
    <message>
        <source>上一张截图</source>
        <translation>前のキャプチャ</translation>
    </message>
    <message>
        <source>回到当前</source>
        <translation>現在に戻る</translation>
    </message>
</context>
<context>
    <name>WindowChrome</name>
    <message>
        <source>最小化</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>ZipWriter</name>
    <message>
        <source>有文件在打包时发生了变化，请稍后重试</source>
        <translation>パッケージ作成中にファイルが変更されました。少し待ってからもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>dravik::AppController</name>
    <message>
        <source>截图失败</source>
        <translation>キャプチャに失敗しました</translation>
    </message>
    <message>
        <source>保存失败：%1</source>
        <translation>保存できませんでした: %1</translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation>設定を変更できませんでした</translation>
    </message>
    <message>
        <source>链接已更新</source>
        <translation>リンクを更新しました</translation>
    </message>
    <message>
        <source> · 已设置密码</source>
        <translation> · パスワードあり</translation>
    </message>
    <message>
        <source> · 无密码</source>
        <translation> · パスワードなし</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>操作に失敗しました</translation>
    </message>
    <message>
        <source>链接已失效</source>
        <translation>リンクを無効にしました</translation>
    </message>
    <message>
        <source>访客将无法再打开，云端文件仍保留</source>
        <translation>閲覧者は開けなくなります。ファイルはクラウドスペースに残ります</translation>
    </message>
    <message>
        <source>Dravik · 上传完成</source>
        <translation>Dravik · アップロード完了</translation>
    </message>
    <message>
        <source>Dravik · 正在上传 %1%</source>
        <translation>Dravik · アップロード中 %1%</translation>
    </message>
    <message>
        <source>正在上传…</source>
        <translation>アップロード中…</translation>
    </message>
    <message>
        <source>上传完成</source>
        <translation>アップロード完了</translation>
    </message>
    <message>
        <source>Dravik 录屏 %1.%2</source>
        <translation>Dravik 画面録画 %1.%2</translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation>アップロードに失敗しました</translation>
    </message>
    <message>
        <source>选择要编辑的图片</source>
        <translation>編集する画像を選択</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</source>
        <translation>画像 (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>開けませんでした</translation>
    </message>
    <message>
        <source>无法读取图片：%1</source>
        <translation>画像を読み込めません: %1</translation>
    </message>
    <message>
        <source>截图历史</source>
        <translation>キャプチャ履歴</translation>
    </message>
    <message>
        <source>图像文件已不存在，已从历史中移除这条记录</source>
        <translation>画像ファイルが見つからないため、履歴から削除しました</translation>
    </message>
    <message>
        <source>该历史记录的图像文件缺失</source>
        <translation>この履歴の画像ファイルがありません</translation>
    </message>
    <message>
        <source>与「%1」冲突</source>
        <translation>「%1」と競合しています</translation>
    </message>
    <message>
        <source>Dravik 快捷键注册失败</source>
        <translation>Dravik のショートカットを登録できませんでした</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>ピン留め</translation>
    </message>
    <message>
        <source>剪贴板里没有可贴的内容</source>
        <translation>クリップボードにピン留めできる内容がありません</translation>
    </message>
    <message>
        <source>录屏失败</source>
        <translation>画面録画に失敗しました</translation>
    </message>
    <message>
        <source>摄像头不可用</source>
        <translation>カメラを使用できません</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>キャプチャを保存</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg)</source>
        <translation>画像 (*.png *.jpg)</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>置き換える</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>ファイルは既に存在します</translation>
    </message>
    <message>
        <source>“%1”已存在，要替换它吗？</source>
        <translation>「%1」は既に存在します。置き換えますか？</translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation>名前を付けて保存…</translation>
    </message>
    <message>
        <source>放弃</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>保存できませんでした</translation>
    </message>
    <message>
        <source>换个位置保存这张截图？</source>
        <translation>このキャプチャを別の場所に保存しますか？</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>保存済み</translation>
    </message>
    <message>
        <source>录制指南</source>
        <translation>手順ガイドを記録</translation>
    </message>
    <message>
        <source>请先结束当前的截图或录屏。</source>
        <translation>現在のキャプチャまたは画面録画を先に終了してください。</translation>
    </message>
    <message>
        <source>操作指南已保存，可在托盘「最近的指南」里打开。</source>
        <translation>手順ガイドを保存しました。トレイメニューの「最近のガイド」から開けます。</translation>
    </message>
    <message>
        <source>操作指南</source>
        <translation>手順ガイド</translation>
    </message>
    <message>
        <source>无法打开操作指南：%1</source>
        <translation>手順ガイドを開けません: %1</translation>
    </message>
    <message>
        <source>整个屏幕</source>
        <translation>画面全体</translation>
    </message>
    <message>
        <source>选择区域…</source>
        <translation>範囲を選択…</translation>
    </message>
    <message>
        <source>只记录某个应用：</source>
        <translation>特定のアプリだけを記録:</translation>
    </message>
    <message>
        <source>还没有操作指南</source>
        <translation>手順ガイドはまだありません</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <source>长截图</source>
        <translation>スクロールキャプチャ</translation>
    </message>
    <message>
        <source>文字识别</source>
        <translation>文字認識</translation>
    </message>
    <message>
        <source>停止录屏</source>
        <translation>画面録画を停止</translation>
    </message>
    <message>
        <source>录屏</source>
        <translation>画面録画</translation>
    </message>
    <message>
        <source>指南录制范围</source>
        <translation>手順ガイドの記録範囲</translation>
    </message>
    <message>
        <source>贴图剪贴板</source>
        <translation>クリップボードをピン留め</translation>
    </message>
    <message>
        <source>关闭所有贴图</source>
        <translation>すべてのピン留めを閉じる</translation>
    </message>
    <message>
        <source>取消贴图点击穿透</source>
        <translation>ピン留めのクリックスルーを解除</translation>
    </message>
    <message>
        <source>截图历史…</source>
        <translation>キャプチャ履歴…</translation>
    </message>
    <message>
        <source>图片编辑…</source>
        <translation>画像エディター…</translation>
    </message>
    <message>
        <source>打开录像…</source>
        <translation>録画を開く…</translation>
    </message>
    <message>
        <source>最近的指南</source>
        <translation>最近のガイド</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>使用指南…</source>
        <translation>ユーザーガイド…</translation>
    </message>
    <message>
        <source>发送反馈…</source>
        <translation>フィードバックを送信…</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>退出 Dravik</source>
        <translation>Dravik を終了</translation>
    </message>
    <message>
        <source>图片编辑</source>
        <translation>画像エディター</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n 个文件上传完成</source>
        <translation>
            <numerusform>%n 個のファイルをアップロードしました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 条链接已复制</source>
        <translation>
            <numerusform>%n 件のリンクをコピーしました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1（%n 步）</source>
        <translation>
            <numerusform>%1（%n ステップ）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>停止录制指南（%n 步）</source>
        <translation>
            <numerusform>手順ガイドの記録を停止（%n ステップ）</numerusform>
        </translation>
    </message>
    <message>
        <source>打开系统设置</source>
        <translation>システム設定を開く</translation>
    </message>
    <message>
        <source>稍后</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>需要屏幕录制权限</source>
        <translation>画面収録の許可が必要です</translation>
    </message>
    <message>
        <source>Dravik 需要「屏幕录制」权限才能截图。</source>
        <translation>Dravik がキャプチャするには画面収録の許可が必要です。</translation>
    </message>
    <message>
        <source>请在桌面的 设置 → 隐私 → 屏幕共享 中允许 Dravik 录制屏幕，然后重新触发截图（部分桌面需要重新登录）。</source>
        <translation>デスクトップの「設定 → プライバシー → 画面共有」で Dravik に画面の録画を許可してから、もう一度キャプチャしてください（デスクトップによっては再ログインが必要です）。</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>削除できませんでした</translation>
    </message>
    <message>
        <source>已从云端删除</source>
        <translation>クラウドから削除しました</translation>
    </message>
    <message>
        <source>链接已失效，本机历史记录仍保留</source>
        <translation>リンクを無効にしました。このコンピューターの履歴は残ります</translation>
    </message>
    <message>
        <source>重命名失败</source>
        <translation>名前を変更できませんでした</translation>
    </message>
    <message>
        <source>已重命名</source>
        <translation>名前を変更しました</translation>
    </message>
    <message>
        <source>「%1」未通过自动安全检查，链接已失效。</source>
        <translation>「%1」は自動安全チェックを通過しなかったため、リンクを無効にしました。</translation>
    </message>
    <message>
        <source>%1 个文件未通过自动安全检查，链接已失效。</source>
        <translation>%1 個のファイルが自動安全チェックを通過しなかったため、リンクを無効にしました。</translation>
    </message>
    <message>
        <source>、</source>
        <translation>、</translation>
    </message>
    <message>
        <source>分享链接已被下架</source>
        <translation>共有リンクが取り下げられました</translation>
    </message>
    <message>
        <source>导出完成</source>
        <translation>書き出しが完了しました</translation>
    </message>
    <message>
        <source>无法打开录像</source>
        <translation>録画を開けません</translation>
    </message>
    <message>
        <source>打开录像</source>
        <translation>録画を開く</translation>
    </message>
    <message>
        <source>Dravik 录制 / 视频 (*.dravik *.mp4 *.mov)</source>
        <translation>Dravik 録画 / 動画 (*.dravik *.mp4 *.mov)</translation>
    </message>
    <message>
        <source>分享失败</source>
        <translation>共有に失敗しました</translation>
    </message>
    <message numerus="yes">
        <source>上次录屏意外中断，已恢复 %n 段录像（最后约一秒可能缺失），可在截图历史中打开；文件在 %1</source>
        <translation>
            <numerusform>前回の録画が中断されました。%n 件の録画を復元しました（最後の約 1 秒が欠けている場合があります）。キャプチャ履歴から開けます。ファイルの場所：%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>上次录屏意外中断，已恢复 %n 段录像（最后约一秒可能缺失），文件在 %1</source>
        <translation>
            <numerusform>前回の録画が中断されました。%n 件の録画を復元しました（最後の約 1 秒が欠けている場合があります）。ファイルの場所：%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 段中断的录屏没有可用的画面，已删除。</source>
        <translation>
            <numerusform>中断された録画 %n 件には使える映像がなかったため、削除しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>上次导出没有完成，未保存：%1。未完成的临时文件已删除，请重新导出。</source>
        <translation>前回のエクスポートは完了せず、保存されていません：%1。未完成の一時ファイルは削除しました。もう一度エクスポートしてください。</translation>
    </message>
    <message>
        <source>已恢复上次中断的工作</source>
        <translation>中断された作業を復元しました</translation>
    </message>
    <message>
        <source>%1 不可用</source>
        <translation>%1 は使えません</translation>
    </message>
    <message>
        <source>%1
在「设置 › 快捷键」中换一个组合；被其他程序占用的组合在那个程序放开后自动恢复。</source>
        <translation>%1
「設定 › ショートカット」で別の組み合わせを選んでください。他のプログラムが使っている組み合わせは、そのプログラムが手放すと自動的に使えるようになります。</translation>
    </message>
    <message>
        <source>录制的部分内容无法读取</source>
        <translation>録画の一部を読み取れませんでした</translation>
    </message>
    <message>
        <source>正在生成 PDF…</source>
        <translation>PDF を作成中…</translation>
    </message>
    <message>
        <source>未能写入剪贴板，请点“复制链接”重试</source>
        <translation>コピーできませんでした。「リンクをコピー」で再試行</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>コピー失敗</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>クリップボードに書き込めませんでした。もう一度お試しください</translation>
    </message>
    <message>
        <source>上次把录屏转成 GIF 时程序意外退出，GIF 没有保存下来。录像本身是完整的，已放进截图历史：在那里打开它，用「导出为 GIF 动图…」重新生成。文件在 %1</source>
        <translation>前回の画面録画を GIF に変換している途中で Dravik が予期せず終了したため、GIF は保存されませんでした。録画そのものは完全で、キャプチャ履歴にあります。そこで開き、「GIF として書き出す…」で GIF を作り直してください。ファイル：%1</translation>
    </message>
    <message>
        <source>上次把录屏转成 GIF 时程序意外退出，GIF 没有保存下来。录像本身是完整的，文件在 %1：用托盘菜单的「打开录像…」打开它，再用「导出为 GIF 动图…」重新生成。</source>
        <translation>前回の画面録画を GIF に変換している途中で Dravik が予期せず終了したため、GIF は保存されませんでした。録画そのものは完全です。ファイル：%1。システムトレイのメニューの「録画を開く…」で開き、「GIF として書き出す…」で GIF を作り直してください。</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>ファイルを開けません</translation>
    </message>
    <message>
        <source>这是一个文件夹。Dravik 只能打开图片和录像（.dravik、.mp4、.mov）。</source>
        <translation>これはフォルダーです。Dravik で開けるのは画像と録画（.dravik、.mp4、.mov）だけです。</translation>
    </message>
    <message>
        <source>这不是普通文件。Dravik 只能打开图片和录像（.dravik、.mp4、.mov）。</source>
        <translation>これは通常のファイルではありません。Dravik で開けるのは画像と録画（.dravik、.mp4、.mov）だけです。</translation>
    </message>
    <message>
        <source>已保存到 %1</source>
        <translation>%1 に保存しました</translation>
    </message>
</context>
<context>
    <name>dravik::ImageLoad</name>
    <message>
        <source>图片太大，无法打开（%1 × %2）</source>
        <translation>画像が大きすぎて開けません（%1 × %2）</translation>
    </message>
    <message>
        <source>无法读取此文件：文件不存在或无权访问</source>
        <translation>このファイルを読み込めません：存在しないか、アクセス権がありません</translation>
    </message>
    <message>
        <source>无法读取此文件：不是图片</source>
        <translation>このファイルを読み込めません：画像ではありません</translation>
    </message>
    <message>
        <source>无法读取此图片：文件已损坏或不完整</source>
        <translation>この画像を読み込めません：ファイルが破損しているか不完全です</translation>
    </message>
    <message>
        <source>无法打开图片</source>
        <translation>画像を開けません</translation>
    </message>
    <message>
        <source>剪贴板里没有图片</source>
        <translation>クリップボードに画像がありません</translation>
    </message>
</context>
<context>
    <name>dravik::RecordController</name>
    <message>
        <source>摄像头无法录制：%1</source>
        <translation>カメラで録画できません: %1</translation>
    </message>
    <message>
        <source>未授予输入监控权限：本次录制不会记录鼠标 / 按键。请允许 Dravik 读取键盘和鼠标事件后重新录制。</source>
        <translation>入力の監視が許可されていないため、この録画にはマウスとキーが記録されません。Dravik にキーボードとマウスのイベントの読み取りを許可してから、もう一度録画してください。</translation>
    </message>
    <message>
        <source>录制失败</source>
        <translation>録画に失敗しました</translation>
    </message>
    <message>
        <source>没有找到可用的麦克风：请接入麦克风，并在声音设置里选择它作为输入设备</source>
        <translation>使用できるマイクが見つかりません。マイクを接続し、サウンド設定で入力デバイスとして選択してください</translation>
    </message>
    <message>
        <source>保存 GIF</source>
        <translation>GIF を保存</translation>
    </message>
    <message>
        <source>保存录像</source>
        <translation>録画を保存</translation>
    </message>
    <message>
        <source>GIF 动图 (*.gif)</source>
        <translation>GIF アニメーション (*.gif)</translation>
    </message>
    <message>
        <source>MP4 视频 (*.mp4)</source>
        <translation>MP4 動画 (*.mp4)</translation>
    </message>
    <message>
        <source>无法写入：%1</source>
        <translation>書き込めません: %1</translation>
    </message>
    <message>
        <source>正在合成 GIF…</source>
        <translation>GIF を作成中…</translation>
    </message>
    <message>
        <source>GIF 合成失败：%1</source>
        <translation>GIF を作成できませんでした: %1</translation>
    </message>
    <message>
        <source>这次录制没有麦克风声音：没有找到可用的麦克风。请接入麦克风，并在声音设置里把它选为输入设备。</source>
        <translation>この録画にはマイク音声が入りません：使えるマイクが見つかりません。マイクを接続し、サウンド設定で入力デバイスとして選んでください。</translation>
    </message>
    <message>
        <source>摄像头不可用</source>
        <translation>カメラを使用できません</translation>
    </message>
    <message>
        <source>录制声音</source>
        <translation>録画の音声</translation>
    </message>
    <message>
        <source>录屏权限</source>
        <translation>画面録画の権限</translation>
    </message>
</context>
<context>
    <name>dravik::StepRecordController</name>
    <message>
        <source>录制指南需要「输入监控」权限来记录点击：请在 系统设置 → 隐私与安全性 → 输入监控 里勾选 Dravik，然后重试。</source>
        <translation>手順ガイドでクリックを記録するには入力の監視の許可が必要です。Dravik に入力の監視を許可してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>无法创建操作指南目录</source>
        <translation>手順ガイドのフォルダーを作成できません</translation>
    </message>
    <message>
        <source>整个屏幕</source>
        <translation>画面全体</translation>
    </message>
    <message>
        <source>选区 %1×%2</source>
        <translation>選択範囲 %1×%2</translation>
    </message>
    <message>
        <source>无法开始取帧（需要「屏幕录制」权限）</source>
        <translation>フレームの取得を開始できません（画面収録の許可が必要です）</translation>
    </message>
    <message>
        <source>无法监听鼠标点击</source>
        <translation>マウスのクリックを監視できません</translation>
    </message>
    <message>
        <source>无法保存第 %1 步的截图：%2</source>
        <translation>ステップ %1 のキャプチャを保存できません: %2</translation>
    </message>
    <message>
        <source>无法保存操作指南，已录制的截图保留在：%1</source>
        <translation>手順ガイドを保存できません。記録したキャプチャは %1 に残っています</translation>
    </message>
</context>
<context>
    <name>dravik::WatermarkShape</name>
    <message>
        <source>上午</source>
        <translation>午前</translation>
    </message>
    <message>
        <source>下午</source>
        <translation>午後</translation>
    </message>
    <message>
        <source>平铺</source>
        <translation>タイル</translation>
    </message>
    <message>
        <source>右下角</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>左下角</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>右上角</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>左上角</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>顶部居中</source>
        <translation>上中央</translation>
    </message>
    <message>
        <source>底部居中</source>
        <translation>下中央</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>年月日</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>时分秒</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>年</source>
        <translation>年</translation>
    </message>
    <message>
        <source>月</source>
        <translation>月</translation>
    </message>
    <message>
        <source>日</source>
        <translation>日</translation>
    </message>
    <message>
        <source>时</source>
        <translation>時</translation>
    </message>
    <message>
        <source>12时</source>
        <translation>時（12 時間制）</translation>
    </message>
    <message>
        <source>分</source>
        <translation>分</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>上午/下午</source>
        <translation>午前/午後</translation>
    </message>
</context>
<context>
    <name>dravik::platform::LinuxGlobalHotkey</name>
    <message>
        <source>按键组合无效</source>
        <translation>キーの組み合わせが無効です</translation>
    </message>
    <message>
        <source>不支持的按键</source>
        <translation>対応していないキーです</translation>
    </message>
    <message>
        <source>无法安装键盘钩子（错误码 %1）</source>
        <translation>キーボードフックを設定できません（エラー %1）</translation>
    </message>
    <message>
        <source>该组合键已被其他程序占用</source>
        <translation>この組み合わせは他のプログラムで使われています</translation>
    </message>
</context>
<context>
    <name>dravik::platform::LinuxInputMonitor</name>
    <message>
        <source>无法安装键鼠监听</source>
        <translation>キーボードとマウスの監視を開始できません</translation>
    </message>
</context>
<context>
    <name>dravik::platform::LinuxScreenCapturer</name>
    <message>
        <source>抓取屏幕失败：%1</source>
        <translation>画面を取得できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>dravik::platform::LinuxUpdater</name>
    <message>
        <source>检查更新失败：%1</source>
        <translation>アップデートを確認できませんでした: %1</translation>
    </message>
    <message>
        <source>当前已是最新版本。</source>
        <translation>最新バージョンです。</translation>
    </message>
    <message>
        <source>下载地址必须使用 HTTPS</source>
        <translation>ダウンロード先には HTTPS を使用する必要があります</translation>
    </message>
    <message>
        <source>更新没有有效的签名</source>
        <translation>アップデートに有効な署名がありません</translation>
    </message>
    <message>
        <source>下载更新失败：%1</source>
        <translation>アップデートをダウンロードできませんでした: %1</translation>
    </message>
    <message>
        <source>下载的更新未通过签名校验，已丢弃。</source>
        <translation>ダウンロードしたアップデートは署名の検証に失敗したため破棄しました。</translation>
    </message>
    <message>
        <source>无法写入 %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>新版本 %1 已下载并通过签名校验，保存在：
%2
请退出 Dravik 后用系统的软件包工具安装。</source>
        <translation>新しいバージョン %1 をダウンロードし、署名を確認しました。保存先:
%2
Dravik を終了してから、システムのパッケージツールでインストールしてください。</translation>
    </message>
    <message>
        <source>Dravik 更新</source>
        <translation>Dravik のアップデート</translation>
    </message>
</context>
<context>
    <name>dravik::record::Package</name>
    <message>
        <source>无法把录制解压到临时文件夹 %1：磁盘可能已满，或者没有写入权限。请腾出磁盘空间后再试。</source>
        <translation>録画を一時フォルダー %1 に展開できません。ディスクがいっぱいか、書き込みが許可されていない可能性があります。ディスクの空きを作ってから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>「%1」不是完整的 Dravik 录制：文件可能已损坏，或者复制、下载没有完成。如果还有原文件，请重新复制一份再打开。</source>
        <translation>「%1」は完全な Dravik の録画ではありません。ファイルが破損しているか、コピーやダウンロードが完了していない可能性があります。元のファイルがあれば、もう一度コピーしてから開いてください。</translation>
    </message>
    <message>
        <source>找不到文件「%1」：它可能已被移动或删除。</source>
        <translation>ファイル「%1」が見つかりません。移動または削除された可能性があります。</translation>
    </message>
    <message>
        <source>没有读取文件「%1」的权限。</source>
        <translation>ファイル「%1」を読み取る権限がありません。</translation>
    </message>
    <message>
        <source>「%1」里没有视频，无法打开：它可能不是 Dravik 保存的录制，或者已损坏。</source>
        <translation>「%1」には動画が含まれていないため開けません。Dravik で保存した録画ではないか、破損している可能性があります。</translation>
    </message>
    <message>
        <source>保存已取消。</source>
        <translation>保存をキャンセルしました。</translation>
    </message>
    <message>
        <source>不能把工程保存在录制本身的视频文件上：请换一个文件名。</source>
        <translation>録画そのものの動画ファイルにプロジェクトを上書き保存することはできません。別のファイル名を指定してください。</translation>
    </message>
</context>
<context>
    <name>dravik::ui::AttributeBar</name>
    <message>
        <source>系统默认</source>
        <translation>システムの既定</translation>
    </message>
    <message>
        <source>更多颜色</source>
        <translation>その他の色</translation>
    </message>
    <message>
        <source>当前颜色</source>
        <translation>現在の色</translation>
    </message>
    <message>
        <source>粗细</source>
        <translation>太さ</translation>
    </message>
    <message>
        <source>水印文字，点右侧时钟插入时间</source>
        <translation>透かしの文字。右の時計をクリックすると時刻を挿入します</translation>
    </message>
    <message>
        <source>插入时间</source>
        <translation>時刻を挿入</translation>
    </message>
    <message>
        <source>水印排布方式</source>
        <translation>透かしの配置</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>字号</source>
        <translation>文字サイズ</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>矢印</translation>
    </message>
    <message>
        <source>楔形</source>
        <translation>くさび形</translation>
    </message>
    <message>
        <source>空心</source>
        <translation>中抜き</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>双向</source>
        <translation>両方向</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>ペン</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>範囲</translation>
    </message>
    <message>
        <source>智能整行：划过文字自动标记整行（需要文字识别）</source>
        <translation>スマート行: 文字をなぞると行全体をマークします（文字認識が必要）</translation>
    </message>
    <message>
        <source>智能整行</source>
        <translation>スマート行</translation>
    </message>
    <message>
        <source>点击或拖动，擦除碰到的标注</source>
        <translation>クリックまたはドラッグして、触れた注釈を消去</translation>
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
        <translation>番号: 変更すると後続の番号も自動で繰り下がります（番号を選択していないときは次に置く番号）</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>モザイク</translation>
    </message>
    <message>
        <source>模糊</source>
        <translation>ぼかし</translation>
    </message>
    <message>
        <source>模糊强度</source>
        <translation>ぼかしの強さ</translation>
    </message>
    <message>
        <source>马赛克块大小</source>
        <translation>モザイクのブロックサイズ</translation>
    </message>
    <message>
        <source>只删主体，保留框内的背景</source>
        <translation>対象だけを消し、枠内の背景は残す</translation>
    </message>
    <message>
        <source>整个框都补掉</source>
        <translation>枠全体を塗りつぶす</translation>
    </message>
    <message>
        <source>淡</source>
        <translation>薄い</translation>
    </message>
    <message>
        <source>中</source>
        <translation>中</translation>
    </message>
    <message>
        <source>深</source>
        <translation>濃い</translation>
    </message>
    <message>
        <source>在画面上滚轮调整放大倍数</source>
        <translation>画面上でホイールを回して倍率を調整</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>輪郭</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>角の丸み</translation>
    </message>
</context>
<context>
    <name>dravik::ui::BackgroundPanel</name>
    <message>
        <source>背景</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>无</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>不使用背景</source>
        <translation>背景なし</translation>
    </message>
    <message>
        <source>纯色</source>
        <translation>単色</translation>
    </message>
    <message>
        <source>渐变</source>
        <translation>グラデーション</translation>
    </message>
    <message>
        <source>生成的渐变背景</source>
        <translation>生成したグラデーション背景</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>使用照片作背景</source>
        <translation>写真を背景にする</translation>
    </message>
    <message>
        <source>模糊</source>
        <translation>ぼかし</translation>
    </message>
    <message>
        <source>模糊当前图片作背景</source>
        <translation>この画像をぼかして背景にする</translation>
    </message>
    <message>
        <source>未使用背景。下方的内边距 / 圆角 / 阴影仍可调整。</source>
        <translation>背景なし。下の余白・角の丸み・影は調整できます。</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>色</translation>
    </message>
    <message>
        <source>照片</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>已选择照片 · 点击更换</source>
        <translation>写真を選択済み · クリックして変更</translation>
    </message>
    <message>
        <source>上传照片</source>
        <translation>写真をアップロード</translation>
    </message>
    <message>
        <source>模糊程度</source>
        <translation>ぼかしの量</translation>
    </message>
    <message>
        <source>轻度</source>
        <translation>弱</translation>
    </message>
    <message>
        <source>深度</source>
        <translation>強</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>选择模糊背景图片</source>
        <translation>ぼかす背景画像を選択</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>画像 (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>比例</source>
        <translation>比率</translation>
    </message>
    <message>
        <source>边距</source>
        <translation>外側の余白</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>角の丸み</translation>
    </message>
    <message>
        <source>阴影</source>
        <translation>影</translation>
    </message>
    <message>
        <source>内边距</source>
        <translation>余白</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>高</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>随机配色</source>
        <translation>ランダムな配色</translation>
    </message>
    <message>
        <source>重置全部</source>
        <translation>すべてリセット</translation>
    </message>
    <message>
        <source>选择背景照片</source>
        <translation>背景の写真を選択</translation>
    </message>
    <message>
        <source>图片主色</source>
        <translation>画像の色</translation>
    </message>
    <message>
        <source>配色</source>
        <translation>配色</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>种子  %1</source>
        <translation>シード  %1</translation>
    </message>
    <message>
        <source>随机</source>
        <translation>ランダム</translation>
    </message>
    <message>
        <source>无背景</source>
        <translation>背景なし</translation>
    </message>
    <message>
        <source>自己</source>
        <translation>この画像</translation>
    </message>
    <message>
        <source>用这张图自己（模糊后）当背景</source>
        <translation>この画像自体をぼかして背景にする</translation>
    </message>
    <message>
        <source>系统壁纸</source>
        <translation>壁紙</translation>
    </message>
    <message>
        <source>把当前桌面壁纸作为背景</source>
        <translation>現在のデスクトップの壁紙を背景にする</translation>
    </message>
    <message>
        <source>我的照片</source>
        <translation>自分の写真</translation>
    </message>
    <message>
        <source>点击更换照片</source>
        <translation>クリックして写真を変更</translation>
    </message>
    <message>
        <source>选择一张自己的照片作为背景</source>
        <translation>自分の写真を背景に選ぶ</translation>
    </message>
    <message>
        <source>画面</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>更多设置</source>
        <translation>その他の設定</translation>
    </message>
</context>
<context>
    <name>dravik::ui::BusyCard</name>
    <message>
        <source>已复制</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>复制链接</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source>设置密码</source>
        <translation>パスワードを設定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>コピー失敗</translation>
    </message>
</context>
<context>
    <name>dravik::ui::CaptureOverlay</name>
    <message>
        <source>%1 收在这里，点箭头展开，还可自行配置</source>
        <translation>%1 はここにしまってあります。矢印をクリックすると表示でき、ツールバーはカスタマイズもできます</translation>
    </message>
    <message>
        <source>长截图没有拼出内容，再次操作将输出当前选区</source>
        <translation>スクロールキャプチャで何もつなげられませんでした。もう一度操作すると現在の選択範囲を出力します</translation>
    </message>
    <message>
        <source>请先框选要拼接的区域</source>
        <translation>先につなげる範囲を選択してください</translation>
    </message>
    <message>
        <source>选区太小，长截图需要一块足够大的区域</source>
        <translation>選択範囲が小さすぎます。スクロールキャプチャには十分な大きさの範囲が必要です</translation>
    </message>
    <message>
        <source>没有拼出内容：滚动页面后再试</source>
        <translation>何もつなげられていません。ページをスクロールしてからお試しください</translation>
    </message>
    <message>
        <source>Shift 切换 · C 复制</source>
        <translation>Shift 切替 · C コピー</translation>
    </message>
    <message>
        <source>滚轮</source>
        <translation>ホイール</translation>
    </message>
    <message>
        <source>调整粗细</source>
        <translation>太さを調整</translation>
    </message>
    <message>
        <source>Shift + 拖拽</source>
        <translation>Shift + ドラッグ</translation>
    </message>
    <message>
        <source>保持正方形</source>
        <translation>正方形にする</translation>
    </message>
    <message>
        <source>保持正圆</source>
        <translation>正円にする</translation>
    </message>
    <message>
        <source>起点到光标画直线</source>
        <translation>始点からポインターまで直線を引く</translation>
    </message>
    <message>
        <source>拖拽</source>
        <translation>ドラッグ</translation>
    </message>
    <message>
        <source>框选范围，整块高亮</source>
        <translation>範囲を囲んでまとめて強調</translation>
    </message>
    <message>
        <source>点击 / 拖动</source>
        <translation>クリック / ドラッグ</translation>
    </message>
    <message>
        <source>擦除碰到的标注</source>
        <translation>触れた注釈を消去</translation>
    </message>
    <message>
        <source>点击</source>
        <translation>クリック</translation>
    </message>
    <message>
        <source>添加序号</source>
        <translation>番号を追加</translation>
    </message>
    <message>
        <source>给选中的序号输入文字</source>
        <translation>選択した番号に文字を入力</translation>
    </message>
    <message>
        <source>调整字号</source>
        <translation>文字サイズを調整</translation>
    </message>
    <message>
        <source>框选要打码的区域</source>
        <translation>隠す範囲を囲む</translation>
    </message>
    <message>
        <source>调整马赛克 / 模糊强度</source>
        <translation>モザイク / ぼかしの強さを調整</translation>
    </message>
    <message>
        <source>框选</source>
        <translation>囲む</translation>
    </message>
    <message>
        <source>用周围背景覆盖遮住内容</source>
        <translation>周囲の背景で内容を覆い隠す</translation>
    </message>
    <message>
        <source>框选高亮区域，周围压暗</source>
        <translation>強調する範囲を囲み、周囲を暗くする</translation>
    </message>
    <message>
        <source>正方形 / 正圆</source>
        <translation>正方形 / 正円</translation>
    </message>
    <message>
        <source>输入文字</source>
        <translation>文字を入力</translation>
    </message>
    <message>
        <source>在属性栏输入后立即出现水印</source>
        <translation>属性バーに入力するとすぐに透かしが表示されます</translation>
    </message>
    <message>
        <source>点击时间块</source>
        <translation>時刻ブロックをクリック</translation>
    </message>
    <message>
        <source>插入当前时间（退格整块删除）</source>
        <translation>現在時刻を挿入（Backspace でブロックごと削除）</translation>
    </message>
    <message>
        <source>调整透明度</source>
        <translation>不透明度を調整</translation>
    </message>
    <message>
        <source>Shift + 滚轮</source>
        <translation>Shift + ホイール</translation>
    </message>
    <message>
        <source>调整大小</source>
        <translation>サイズを調整</translation>
    </message>
    <message>
        <source>框选要放大的区域</source>
        <translation>拡大する範囲を囲む</translation>
    </message>
    <message>
        <source>调整放大倍数</source>
        <translation>倍率を調整</translation>
    </message>
    <message>
        <source>添加文字</source>
        <translation>文字を追加</translation>
    </message>
    <message>
        <source>快速录制</source>
        <translation>クイック録画</translation>
    </message>
    <message>
        <source>光标 / 点击 / 按键录进画面，录完弹出保存框</source>
        <translation>ポインター・クリック・キーを映像に記録し、終了後に保存先を尋ねます</translation>
    </message>
    <message>
        <source>录制 GIF</source>
        <translation>GIF を録画</translation>
    </message>
    <message>
        <source>同上，录完自动转成动图</source>
        <translation>同上。終了後に GIF に変換します</translation>
    </message>
    <message>
        <source>录制并编辑</source>
        <translation>録画して編集</translation>
    </message>
    <message>
        <source>光标 / 按键不烧录进画面，录完进编辑页加特效</source>
        <translation>ポインターとキーは映像に焼き込まず、終了後にエディターで効果を付けます</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>全画面</translation>
    </message>
    <message>
        <source>调整录制范围</source>
        <translation>録画範囲を調整</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>録画を停止</translation>
    </message>
    <message>
        <source>取消录屏</source>
        <translation>画面録画をキャンセル</translation>
    </message>
    <message>
        <source>拖拽文字</source>
        <translation>文字をドラッグ</translation>
    </message>
    <message>
        <source>像文本一样选中（可跨行）</source>
        <translation>テキストのように選択（複数行も可）</translation>
    </message>
    <message>
        <source>点击文字</source>
        <translation>文字をクリック</translation>
    </message>
    <message>
        <source>选中整行（Ctrl / Shift 多选）</source>
        <translation>行全体を選択（Ctrl / Shift で複数選択）</translation>
    </message>
    <message>
        <source>复制所选文字（没选 = 全部）</source>
        <translation>選択した文字をコピー（未選択ならすべて）</translation>
    </message>
    <message>
        <source>关闭文字识别</source>
        <translation>文字認識を閉じる</translation>
    </message>
    <message>
        <source>取消截图</source>
        <translation>キャプチャをキャンセル</translation>
    </message>
    <message>
        <source>快速复制</source>
        <translation>クイックコピー</translation>
    </message>
    <message>
        <source>框选全屏</source>
        <translation>全画面を選択</translation>
    </message>
    <message>
        <source>复制选区</source>
        <translation>選択範囲をコピー</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>キャプチャを保存</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>ピン留め</translation>
    </message>
    <message>
        <source>上一个历史截图</source>
        <translation>前の履歴キャプチャ</translation>
    </message>
    <message>
        <source>下一个历史截图</source>
        <translation>次の履歴キャプチャ</translation>
    </message>
    <message>
        <source>请先拖拽选定识别区域</source>
        <translation>先にドラッグして認識する範囲を選択してください</translation>
    </message>
    <message>
        <source>正在识别...</source>
        <translation>認識中…</translation>
    </message>
    <message>
        <source>文字识别失败，请重试</source>
        <translation>文字認識に失敗しました。もう一度お試しください</translation>
    </message>
    <message>
        <source>未识别到文字，请重试</source>
        <translation>文字が見つかりませんでした。もう一度お試しください</translation>
    </message>
    <message>
        <source>已复制全部文字</source>
        <translation>すべての文字をコピーしました</translation>
    </message>
    <message>
        <source>已复制所选文字</source>
        <translation>選択した文字をコピーしました</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>クリップボードに書き込めませんでした。もう一度お試しください</translation>
    </message>
    <message>
        <source>现在滚动页面，滚完按 Enter</source>
        <translation>ページをスクロールしてください。終わったら Enter</translation>
    </message>
    <message>
        <source>有些行没能拼上：往回滚动，再慢一些</source>
        <translation>行が抜けています：少し戻して、ゆっくりスクロール</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ColorBoard</name>
    <message>
        <source>十六进制颜色值（例如 F93442）</source>
        <translation>16 進数のカラー値（例: F93442）</translation>
    </message>
    <message>
        <source>色板</source>
        <translation>パレット</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>恢复成默认的 10 个预设色（自己加的、删掉的、排过序的都还原）</source>
        <translation>既定の 10 色に戻す（追加・削除・並べ替えも元に戻ります）</translation>
    </message>
    <message>
        <source>色板是空的：点 ＋ 加入当前颜色，或点「重置」恢复默认。按住色块拖动可以调整顺序</source>
        <translation>パレットが空です。＋ で現在の色を追加するか、「リセット」で既定に戻します。色をドラッグすると並べ替えられます</translation>
    </message>
</context>
<context>
    <name>dravik::ui::EditCanvas</name>
    <message>
        <source>裁切区域无效</source>
        <translation>切り抜き範囲が無効です</translation>
    </message>
    <message>
        <source>裁剪完成</source>
        <translation>切り抜きました</translation>
    </message>
</context>
<context>
    <name>dravik::ui::EditHomeWindow</name>
    <message>
        <source>点击选择图片，或把图片拖到这里</source>
        <translation>クリックして画像を選択するか、ここに画像をドロップ</translation>
    </message>
    <message>
        <source>支持 PNG / JPG / WebP / BMP / GIF</source>
        <translation>PNG / JPG / WebP / BMP / GIF に対応</translation>
    </message>
    <message>
        <source>图片编辑</source>
        <translation>画像エディター</translation>
    </message>
    <message>
        <source>选一张图片开始：加背景、裁剪、拼接、标注，一次完成。</source>
        <translation>画像を選んで始めましょう。背景・切り抜き・結合・注釈をまとめて行えます。</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>画像を選択</translation>
    </message>
    <message>
        <source>从剪贴板打开</source>
        <translation>クリップボードから開く</translation>
    </message>
    <message>
        <source>最近的截图</source>
        <translation>最近のキャプチャ</translation>
    </message>
    <message>
        <source>查看全部</source>
        <translation>すべて表示</translation>
    </message>
    <message>
        <source>还没有截图历史。截一张图，它就会出现在这里。</source>
        <translation>キャプチャ履歴はまだありません。キャプチャするとここに表示されます。</translation>
    </message>
    <message>
        <source>查看全部（%1）</source>
        <translation>すべて表示（%1）</translation>
    </message>
    <message>
        <source>%1（图像缺失）</source>
        <translation>%1（画像がありません）</translation>
    </message>
    <message>
        <source>删除这条历史</source>
        <translation>この履歴を削除</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>这张截图和它的文件会被删除，无法恢复。</source>
        <translation>このキャプチャとそのファイルが削除されます。元に戻せません。</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>削除できませんでした</translation>
    </message>
    <message>
        <source>这条历史没有删除，它可能已不存在，或文件无法写入。</source>
        <translation>この履歴は削除されませんでした。既に存在しないか、ファイルに書き込めない可能性があります。</translation>
    </message>
    <message>
        <source>选择要编辑的图片</source>
        <translation>編集する画像を選択</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</source>
        <translation>画像 (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</translation>
    </message>
</context>
<context>
    <name>dravik::ui::EditNoticeBar</name>
    <message>
        <source>关闭</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>dravik::ui::EditWindow</name>
    <message>
        <source>图片编辑</source>
        <translation>画像エディター</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>适应窗口</source>
        <translation>ウィンドウに合わせる</translation>
    </message>
    <message>
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message>
        <source>展开侧边栏</source>
        <translation>サイドバーを表示</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>ピン留め</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>收起侧边栏</source>
        <translation>サイドバーを隠す</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>切り抜き</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>拼接</source>
        <translation>結合</translation>
    </message>
    <message>
        <source>标注</source>
        <translation>注釈</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>选择一个工具后，在这里调整它的样式。</source>
        <translation>ツールを選ぶと、ここでスタイルを調整できます。</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>比例</source>
        <translation>比率</translation>
    </message>
    <message>
        <source>自由</source>
        <translation>自由</translation>
    </message>
    <message>
        <source>原始</source>
        <translation>元の比率</translation>
    </message>
    <message>
        <source>旋转与翻转</source>
        <translation>回転と反転</translation>
    </message>
    <message>
        <source>向左旋转 90°</source>
        <translation>左に 90° 回転</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>旋转图片</source>
        <translation>画像を回転</translation>
    </message>
    <message>
        <source>旋转需要先将背景和标注合成到图片上，合成后背景和标注将无法编辑。是否继续？</source>
        <translation>回転すると背景と注釈が画像に合成され、以後は編集できなくなります。続けますか？</translation>
    </message>
    <message>
        <source>镜像翻转</source>
        <translation>画像を反転</translation>
    </message>
    <message>
        <source>翻转需要先将背景和标注合成到图片上，合成后背景和标注将无法编辑。是否继续？</source>
        <translation>反転すると背景と注釈が画像に合成され、以後は編集できなくなります。続けますか？</translation>
    </message>
    <message>
        <source>合并</source>
        <translation>結合する</translation>
    </message>
    <message>
        <source>留在拼接</source>
        <translation>結合画面に留まる</translation>
    </message>
    <message>
        <source>先合并成一张图片</source>
        <translation>先に 1 枚の画像にまとめる</translation>
    </message>
    <message>
        <source>裁剪和旋转要先把拼接的图片合并成一张图片，图片之间的空隙会变成透明。合并后就不能再单独调整每张图的位置和大小了。</source>
        <translation>切り抜きと回転の前に、結合した画像を 1 枚にまとめます。画像間の隙間は透明になります。まとめた後は、各画像の位置やサイズを個別に調整できません。</translation>
    </message>
    <message>
        <source>选择截图</source>
        <translation>キャプチャを選択</translation>
    </message>
    <message>
        <source>导入图片</source>
        <translation>画像を読み込む</translation>
    </message>
    <message>
        <source>自动吸附</source>
        <translation>スナップ</translation>
    </message>
    <message>
        <source>拼合</source>
        <translation>1 枚にまとめる</translation>
    </message>
    <message>
        <source>拖入图片或点上面的按钮添加；拖动图片移动位置，拖四角缩放，点右上角 × 删除。</source>
        <translation>画像をドロップするか上のボタンで追加します。画像をドラッグで移動、四隅をドラッグで拡大縮小、右上の × で削除します。</translation>
    </message>
    <message>
        <source>图片可以随时回到这里继续调整位置和大小，标注不会跟着动。裁剪和旋转前要先点「拼合」合成一张图片，空隙会变成透明。</source>
        <translation>いつでもここに戻って画像の位置とサイズを調整できます。注釈は一緒に動きません。切り抜きや回転の前に「1 枚にまとめる」をクリックしてください。隙間は透明になります。</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</source>
        <translation>画像 (*.png *.jpg *.jpeg *.bmp *.webp *.gif)</translation>
    </message>
    <message numerus="yes">
        <source>已插入 %n 张</source>
        <translation>
            <numerusform>%n 枚を挿入しました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dravik::ui::FeedbackDialog</name>
    <message>
        <source>发送反馈</source>
        <translation>フィードバックを送信</translation>
    </message>
    <message>
        <source>告诉我们哪里不对，或者你想要什么。留下邮箱的话，我们会直接回复你。</source>
        <translation>問題点やご要望をお聞かせください。メールアドレスを残していただければ返信します。</translation>
    </message>
    <message>
        <source>出了问题</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>功能建议</source>
        <translation>機能の提案</translation>
    </message>
    <message>
        <source>其它咨询</source>
        <translation>その他のお問い合わせ</translation>
    </message>
    <message>
        <source>发生了什么？你期望的是什么？复现步骤越具体越好。</source>
        <translation>何が起き、どうなることを期待していましたか？再現手順は具体的なほど助かります。</translation>
    </message>
    <message>
        <source>联系邮箱（可选，用于回复你）</source>
        <translation>連絡先メールアドレス（任意、返信用）</translation>
    </message>
    <message>
        <source>添加截图…</source>
        <translation>キャプチャを追加…</translation>
    </message>
    <message>
        <source>粘贴剪贴板里的图</source>
        <translation>クリップボードの画像を貼り付け</translation>
    </message>
    <message>
        <source>附带环境信息</source>
        <translation>環境情報を添付</translation>
    </message>
    <message>
        <source>附带最近的运行日志（最多 500 KB）</source>
        <translation>最近のログを添付（最大 500 KB）</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>选择截图</source>
        <translation>キャプチャを選択</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.webp *.bmp *.gif)</source>
        <translation>画像 (*.png *.jpg *.jpeg *.webp *.bmp *.gif)</translation>
    </message>
    <message>
        <source>这张图读不出来：%1</source>
        <translation>この画像を読み込めません: %1</translation>
    </message>
    <message>
        <source>剪贴板里没有图片。</source>
        <translation>クリップボードに画像がありません。</translation>
    </message>
    <message>
        <source>发送中…</source>
        <translation>送信中…</translation>
    </message>
    <message>
        <source>请多写几个字，让我们知道发生了什么。</source>
        <translation>何が起きたのか、もう少し詳しく書いてください。</translation>
    </message>
    <message>
        <source>邮箱格式不对（可以留空）。</source>
        <translation>メールアドレスの形式が正しくありません（空欄でもかまいません）。</translation>
    </message>
    <message>
        <source>反馈服务暂时不可用。</source>
        <translation>フィードバックサービスは現在利用できません。</translation>
    </message>
    <message>
        <source>已收到，谢谢！反馈编号 %1。</source>
        <translation>受け付けました。ありがとうございます！ フィードバック番号 %1。</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>最近发得有点频繁，请稍后再试（内容还在）。</source>
        <translation>送信回数が多すぎます。しばらくしてからお試しください（内容は残っています）。</translation>
    </message>
    <message>
        <source>网络出错了，内容还在，可以再试一次。</source>
        <translation>ネットワークエラーです。内容は残っているので、もう一度お試しください。</translation>
    </message>
    <message>
        <source>发送失败（%1），内容还在，可以再试一次。</source>
        <translation>送信できませんでした（%1）。内容は残っているので、もう一度お試しください。</translation>
    </message>
    <message numerus="yes">
        <source>
有 %n 个附件没传上去，文字内容已完整收到。</source>
        <translation>
            <numerusform>
%n 件の添付ファイルをアップロードできませんでしたが、本文はすべて届いています。</numerusform>
        </translation>
    </message>
    <message>
        <source>发送失败（%1），内容还在，可以再试一次，或发邮件到%2。</source>
        <translation>送信できませんでした（%1）。内容は残っています。もう一度お試しいただくか、%2 までメールでお送りください。</translation>
    </message>
    <message numerus="yes">
        <source>最多添加 %n 张截图。</source>
        <translation>
            <numerusform>キャプチャは %n 枚まで追加できます。</numerusform>
        </translation>
    </message>
    <message>
        <source>没有配置在线服务，反馈发不出去（内容还在）。请把 DRAVIK_API_BASE 设为服务地址后重新启动。</source>
        <translation>オンラインサービスが設定されていないため、フィードバックを送信できません（内容は残っています）。DRAVIK_API_BASE にサービスのアドレスを設定して再起動してください。</translation>
    </message>
</context>
<context>
    <name>dravik::ui::FrameSource</name>
    <message>
        <source>读不到视频画面</source>
        <translation>映像を読み取れません</translation>
    </message>
</context>
<context>
    <name>dravik::ui::HistoryWindow</name>
    <message>
        <source>无法读取图像</source>
        <translation>画像を読み込めません</translation>
    </message>
    <message>
        <source>无法读取这张截图的图像文件，它可能已损坏。</source>
        <translation>このキャプチャの画像ファイルを読み込めません。破損している可能性があります。</translation>
    </message>
    <message>
        <source>无法读取这张截图的图像文件，它可能已损坏：%1
请从备份恢复这个文件，或删除这条记录。</source>
        <translation>このキャプチャの画像ファイルを読み込めません。破損している可能性があります：%1
バックアップからファイルを復元するか、この記録を削除してください。</translation>
    </message>
    <message>
        <source>截图历史</source>
        <translation>キャプチャ履歴</translation>
    </message>
    <message>
        <source>占用 %1</source>
        <translation>使用量 %1</translation>
    </message>
    <message>
        <source>不到 1 MB</source>
        <translation>1 MB 未満</translation>
    </message>
    <message>
        <source>文字索引 %1 / %2</source>
        <translation>文字インデックス %1 / %2</translation>
    </message>
    <message>
        <source>操作指南和录制工程会一并删除，无法恢复；你自己保存的视频 / GIF 文件不会被删除。</source>
        <translation>手順ガイドと録画プロジェクトも削除され、元に戻せません。自分で保存した動画 / GIF ファイルは削除されません。</translation>
    </message>
    <message>
        <source>只删除历史记录和缩略图，视频 / GIF 文件本身不会被删除。</source>
        <translation>履歴とサムネイルだけを削除します。動画 / GIF ファイル自体は削除されません。</translation>
    </message>
    <message>
        <source>原图和缩略图会一并删除，无法恢复。</source>
        <translation>元の画像とサムネイルも削除され、元に戻せません。</translation>
    </message>
    <message>
        <source>确定删除这条截图历史吗？</source>
        <translation>この履歴を削除しますか？</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>删除截图历史</source>
        <translation>履歴から削除</translation>
    </message>
    <message>
        <source>无法删除：历史记录没有写入磁盘，记录保持不变。</source>
        <translation>削除できません。履歴をディスクに書き込めなかったため、変更されていません。</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>无法写入：%1</source>
        <translation>書き込めません: %1</translation>
    </message>
    <message>
        <source>显示侧栏</source>
        <translation>サイドバーを表示</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>缩略图大小</source>
        <translation>サムネイルのサイズ</translation>
    </message>
    <message>
        <source>排列方式</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>最新在前</source>
        <translation>新しい順</translation>
    </message>
    <message>
        <source>搜索：文字、#标签、app:应用</source>
        <translation>検索: 文字、#タグ、app:アプリ</translation>
    </message>
    <message>
        <source>最早在前</source>
        <translation>古い順</translation>
    </message>
    <message>
        <source>历史</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>收起侧栏</source>
        <translation>サイドバーを隠す</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>等高行</source>
        <translation>行</translation>
    </message>
    <message>
        <source>列表</source>
        <translation>リスト</translation>
    </message>
    <message>
        <source>返回网格（Esc）</source>
        <translation>グリッドに戻る（Esc）</translation>
    </message>
    <message>
        <source>下载（另存为…）</source>
        <translation>ダウンロード（名前を付けて保存…）</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>上一张（←）</source>
        <translation>前へ（←）</translation>
    </message>
    <message>
        <source>下一张（→）</source>
        <translation>次へ（→）</translation>
    </message>
    <message>
        <source>信息面板</source>
        <translation>情報パネル</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>拡大率</translation>
    </message>
    <message>
        <source>拖拽</source>
        <translation>ドラッグ</translation>
    </message>
    <message>
        <source>按住拖到其它应用或文件管理器里</source>
        <translation>他のアプリやファイルマネージャーにドラッグ</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>ピン留め</translation>
    </message>
    <message>
        <source>分享…</source>
        <translation>共有…</translation>
    </message>
    <message>
        <source>复制图片</source>
        <translation>画像をコピー</translation>
    </message>
    <message>
        <source>上传到云并复制链接</source>
        <translation>アップロードしてリンクをコピー</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>添加备注（可用于搜索）</source>
        <translation>メモを追加（検索できます）</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>タグ</translation>
    </message>
    <message>
        <source>＋ 添加标签</source>
        <translation>＋ タグを追加</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>分享记录</source>
        <translation>共有履歴</translation>
    </message>
    <message>
        <source>图中文字</source>
        <translation>画像内の文字</translation>
    </message>
    <message>
        <source>复制文字</source>
        <translation>文字をコピー</translation>
    </message>
    <message>
        <source>没有识别到文字</source>
        <translation>文字が見つかりません</translation>
    </message>
    <message>
        <source>还没有历史记录。截图、录屏或录制指南之后，它们会出现在这里。
也可以把图片拖进来导入。</source>
        <translation>履歴はまだありません。キャプチャ、画面録画、手順ガイドはここに表示されます。
画像をドロップして読み込むこともできます。</translation>
    </message>
    <message>
        <source>没有符合条件的记录。</source>
        <translation>条件に一致する項目はありません。</translation>
    </message>
    <message>
        <source>%1 / %2 张</source>
        <translation>%1 / %2 枚</translation>
    </message>
    <message>
        <source>%1 张</source>
        <translation>%1 枚</translation>
    </message>
    <message>
        <source>今天</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>昨天</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>%1 · %2 张</source>
        <translation>%1 · %2 枚</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>加标签</source>
        <translation>タグ付け</translation>
    </message>
    <message>
        <source>分享</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>取消选择</source>
        <translation>選択解除</translation>
    </message>
    <message>
        <source>添加标签</source>
        <translation>タグを追加</translation>
    </message>
    <message>
        <source>取消收藏</source>
        <translation>お気に入りから外す</translation>
    </message>
    <message>
        <source>已上传</source>
        <translation>アップロード済み</translation>
    </message>
    <message>
        <source>未上传</source>
        <translation>未アップロード</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>指南</source>
        <translation>ガイド</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>近 7 天</source>
        <translation>過去 7 日間</translation>
    </message>
    <message>
        <source>近 30 天</source>
        <translation>過去 30 日間</translation>
    </message>
    <message>
        <source>重命名标签…</source>
        <translation>タグの名前を変更…</translation>
    </message>
    <message>
        <source>删除标签</source>
        <translation>タグを削除</translation>
    </message>
    <message>
        <source>重命名标签</source>
        <translation>タグの名前を変更</translation>
    </message>
    <message>
        <source>把标签「%1」改名为（改成已有的标签名 = 合并）：</source>
        <translation>タグ「%1」の新しい名前（既存のタグ名にすると統合されます）:</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>从所有截图上移除标签「%1」吗？

截图本身不会被删除。</source>
        <translation>すべてのキャプチャからタグ「%1」を外しますか？

キャプチャ自体は削除されません。</translation>
    </message>
    <message>
        <source>分享记录 · %1</source>
        <translation>共有履歴 · %1</translation>
    </message>
    <message>
        <source>已复制 ✓</source>
        <translation>コピーしました ✓</translation>
    </message>
    <message>
        <source>点击复制链接</source>
        <translation>クリックしてリンクをコピー</translation>
    </message>
    <message>
        <source>永久</source>
        <translation>無期限</translation>
    </message>
    <message>
        <source>%1 过期</source>
        <translation>%1 に期限切れ</translation>
    </message>
    <message>
        <source>%1 到期</source>
        <translation>%1 に期限切れ</translation>
    </message>
    <message>
        <source>有密码</source>
        <translation>パスワードあり</translation>
    </message>
    <message>
        <source>被举报</source>
        <translation>報告あり</translation>
    </message>
    <message>
        <source>重命名云端文件…</source>
        <translation>クラウドのファイル名を変更…</translation>
    </message>
    <message>
        <source>重命名云端文件</source>
        <translation>クラウドのファイル名を変更</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>复制链接</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>链接设置…</source>
        <translation>リンクの設定…</translation>
    </message>
    <message>
        <source>作废链接…</source>
        <translation>リンクを無効にする…</translation>
    </message>
    <message>
        <source>作废链接</source>
        <translation>リンクを無効にする</translation>
    </message>
    <message>
        <source>作废这条链接？访客将无法再打开，云端文件仍保留。</source>
        <translation>このリンクを無効にしますか？ 閲覧者は開けなくなりますが、ファイルはクラウドスペースに残ります。</translation>
    </message>
    <message>
        <source>作废</source>
        <translation>無効にする</translation>
    </message>
    <message>
        <source>从云端删除…</source>
        <translation>クラウドから削除…</translation>
    </message>
    <message>
        <source>从云端删除</source>
        <translation>クラウドから削除</translation>
    </message>
    <message>
        <source>从云端删除这个文件？链接会立即失效，本机历史记录仍保留。</source>
        <translation>このファイルをクラウドから削除しますか？ リンクはすぐに無効になります。このコンピューターの履歴は残ります。</translation>
    </message>
    <message>
        <source>移除记录</source>
        <translation>項目を削除</translation>
    </message>
    <message>
        <source>收起更早的记录</source>
        <translation>以前の項目を隠す</translation>
    </message>
    <message>
        <source>步骤</source>
        <translation>ステップ</translation>
    </message>
    <message>
        <source>时长</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>窗口</source>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>上传到云并复制链接（内容没变就直接复制已有链接）</source>
        <translation>アップロードしてリンクをコピー（内容が変わっていなければ既存のリンクをコピー）</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>認識に失敗しました</translation>
    </message>
    <message>
        <source>正在识别…</source>
        <translation>認識中…</translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation>名前を付けて保存…</translation>
    </message>
    <message>
        <source>在视频编辑页中打开</source>
        <translation>動画エディターで開く</translation>
    </message>
    <message>
        <source>在指南编辑页中打开</source>
        <translation>ガイドエディターで開く</translation>
    </message>
    <message>
        <source>图像缺失</source>
        <translation>画像がありません</translation>
    </message>
    <message>
        <source>已封禁</source>
        <translation>ブロック済み</translation>
    </message>
    <message>
        <source>复核中</source>
        <translation>審査中</translation>
    </message>
    <message>
        <source>已从云端删除</source>
        <translation>クラウドから削除済み</translation>
    </message>
    <message>
        <source>已作废</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>已过期</source>
        <translation>期限切れ</translation>
    </message>
    <message>
        <source>有效</source>
        <translation>有効</translation>
    </message>
    <message numerus="yes">
        <source>确定删除选中的 %n 条截图历史吗？</source>
        <translation>
            <numerusform>選択した %n 件の履歴を削除しますか？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>给选中的 %n 张截图添加标签：</source>
        <translation>
            <numerusform>選択した %n 枚のキャプチャに付けるタグ:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已选 %n 项</source>
        <translation>
            <numerusform>%n 件を選択中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>显示更早的 %n 条</source>
        <translation>
            <numerusform>以前の %n 件を表示</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 步</source>
        <translation>
            <numerusform>%n ステップ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个字符</source>
        <translation>
            <numerusform>%n 文字</numerusform>
        </translation>
    </message>
    <message>
        <source>在文件夹中显示</source>
        <translation>フォルダーに表示</translation>
    </message>
    <message>
        <source>这台电脑上没有能打开文件夹的程序。请安装一个文件管理器（例如 Thunar、PCManFM 或 Nautilus）。文件位于：%1</source>
        <translation>このコンピューターにはフォルダーを開けるプログラムがありません。ファイルマネージャー（Thunar、PCManFM、Nautilus など）をインストールしてください。ファイルの場所：%1</translation>
    </message>
    <message>
        <source>找不到这个文件：%1</source>
        <translation>このファイルが見つかりません：%1</translation>
    </message>
    <message>
        <source>无法复制文字</source>
        <translation>文字をコピーできません</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>クリップボードに書き込めませんでした。もう一度お試しください</translation>
    </message>
</context>
<context>
    <name>dravik::ui::LongCaptureToolbar</name>
    <message>
        <source>保存</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>ピン留め</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>dravik::ui::MediaPreview</name>
    <message>
        <source>播放</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>视频文件缺失</source>
        <translation>動画ファイルがありません</translation>
    </message>
    <message>
        <source>无法读取这个视频</source>
        <translation>この動画を読み込めません</translation>
    </message>
    <message>
        <source>GIF 文件缺失</source>
        <translation>GIF ファイルがありません</translation>
    </message>
    <message>
        <source>无法读取这个 GIF</source>
        <translation>この GIF を読み込めません</translation>
    </message>
    <message>
        <source>操作指南缺失或已损坏</source>
        <translation>手順ガイドが見つからないか、破損しています</translation>
    </message>
    <message>
        <source>（未命名）</source>
        <translation>（無題）</translation>
    </message>
    <message>
        <source>这份操作指南里还没有可见的步骤</source>
        <translation>この手順ガイドには表示できるステップがまだありません</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>一時停止</translation>
    </message>
</context>
<context>
    <name>dravik::ui::MoreColorsButton</name>
    <message>
        <source>更多颜色 / 我的颜色</source>
        <translation>その他の色 / マイカラー</translation>
    </message>
</context>
<context>
    <name>dravik::ui::OcrPanel</name>
    <message>
        <source>文字识别</source>
        <translation>文字認識</translation>
    </message>
    <message>
        <source>关闭文字识别（Esc）</source>
        <translation>文字認識を閉じる（Esc）</translation>
    </message>
    <message>
        <source>复制全部</source>
        <translation>すべてコピー</translation>
    </message>
    <message numerus="yes">
        <source>%n 行</source>
        <translation>
            <numerusform>%n 行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>复制所选（%n 行）</source>
        <translation>
            <numerusform>選択をコピー（%n 行）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dravik::ui::PinWindow</name>
    <message>
        <source>关闭</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>打开标注工具…</source>
        <translation>注釈ツールを開く…</translation>
    </message>
    <message>
        <source>复制图片</source>
        <translation>画像をコピー</translation>
    </message>
    <message>
        <source>上传到云</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>复制所选文字</source>
        <translation>選択した文字をコピー</translation>
    </message>
    <message>
        <source>退出文字选择</source>
        <translation>文字選択を終了</translation>
    </message>
    <message>
        <source>提取文字</source>
        <translation>文字を認識</translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation>名前を付けて保存…</translation>
    </message>
    <message>
        <source>解除锁定</source>
        <translation>ロック解除</translation>
    </message>
    <message>
        <source>锁定</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>拡大率</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>阴影</source>
        <translation>影</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>角の丸み</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>枠線</translation>
    </message>
    <message>
        <source>点击穿透</source>
        <translation>クリックスルー</translation>
    </message>
    <message>
        <source>正在识别文字…</source>
        <translation>文字を認識中…</translation>
    </message>
    <message>
        <source>文字识别失败</source>
        <translation>文字認識に失敗しました</translation>
    </message>
    <message>
        <source>没有识别到文字</source>
        <translation>文字が見つかりません</translation>
    </message>
    <message>
        <source>拖动选取文字 · %1 复制 · Esc 退出</source>
        <translation>ドラッグで文字を選択 · %1 でコピー · Esc で終了</translation>
    </message>
    <message>
        <source>已复制所选文字</source>
        <translation>選択した文字をコピーしました</translation>
    </message>
    <message>
        <source>已复制全部文字</source>
        <translation>すべての文字をコピーしました</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>クリップボードに書き込めませんでした。もう一度お試しください</translation>
    </message>
</context>
<context>
    <name>dravik::ui::RecordPanel</name>
    <message>
        <source>摄像头</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>系统音频</source>
        <translation>システム音声</translation>
    </message>
    <message>
        <source>点击效果</source>
        <translation>クリック効果</translation>
    </message>
    <message>
        <source>按键效果</source>
        <translation>キー表示</translation>
    </message>
    <message>
        <source>快速录制</source>
        <translation>クイック録画</translation>
    </message>
    <message>
        <source>录制 GIF</source>
        <translation>GIF を録画</translation>
    </message>
    <message>
        <source>录制并编辑</source>
        <translation>録画して編集</translation>
    </message>
    <message>
        <source>声音服务（PulseAudio）没有运行，录不到声音。启动它后重新打开录屏面板。</source>
        <translation>サウンドサーバー（PulseAudio）が動作していないため、音声を録音できません。起動してから録画パネルを開き直してください。</translation>
    </message>
    <message>
        <source>没有找到麦克风：请接入麦克风，并在声音设置里把它选为输入设备。</source>
        <translation>マイクが見つかりません：マイクを接続し、サウンド設定で入力デバイスとして選んでください。</translation>
    </message>
    <message>
        <source>没有可用的播放设备，录不到系统声音：请在声音设置里选择一个输出设备。</source>
        <translation>再生デバイスがないため、システム音声を録音できません：サウンド設定で出力デバイスを選んでください。</translation>
    </message>
</context>
<context>
    <name>dravik::ui::RecordToolbar</name>
    <message>
        <source>丢弃当前录制内容，重新开始？</source>
        <translation>この録画を破棄してやり直しますか？</translation>
    </message>
    <message>
        <source>重新开始</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>结束录制并保存？</source>
        <translation>録画を終了して保存しますか？</translation>
    </message>
    <message>
        <source>终止</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>删除本次录制？无法恢复。</source>
        <translation>この録画を削除しますか？ 元に戻せません。</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>録画を開始</translation>
    </message>
    <message>
        <source>快速</source>
        <translation>クイック</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>動画</translation>
    </message>
</context>
<context>
    <name>dravik::ui::SettingsWindow</name>
    <message>
        <source>Dravik 设置</source>
        <translation>Dravik の設定</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>ピン留め</translation>
    </message>
    <message>
        <source>录屏</source>
        <translation>画面録画</translation>
    </message>
    <message>
        <source>指南</source>
        <translation>ガイド</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>账号与授权</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>未登录</source>
        <translation>未ログイン</translation>
    </message>
    <message>
        <source>登录账号后即可使用云空间。</source>
        <translation>ログインするとクラウドスペースを使えます。</translation>
    </message>
    <message>
        <source>登录账号</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>使用云空间需要登录</source>
        <translation>クラウドスペースを使うにはログインが必要です</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>在浏览器中登录</source>
        <translation>ブラウザーでログイン</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>账号网页</source>
        <translation>アカウントページ</translation>
    </message>
    <message>
        <source>在网页上修改昵称和头像，管理云空间里的上传。</source>
        <translation>ウェブでニックネームとアイコンを変更し、クラウドスペースのアップロードを管理します。</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>云空间</source>
        <translation>クラウドスペース</translation>
    </message>
    <message>
        <source>1 天</source>
        <translation>1 日</translation>
    </message>
    <message>
        <source>7 天</source>
        <translation>7 日</translation>
    </message>
    <message>
        <source>30 天</source>
        <translation>30 日</translation>
    </message>
    <message>
        <source>永久</source>
        <translation>無期限</translation>
    </message>
    <message>
        <source>分享链接有效期</source>
        <translation>共有リンクの有効期限</translation>
    </message>
    <message>
        <source>新分享链接多久后失效。</source>
        <translation>新しい共有リンクが無効になるまでの期間。</translation>
    </message>
    <message>
        <source>在浏览器里完成登录。确认码：%1</source>
        <translation>ブラウザーでログインを完了してください。確認コード: %1</translation>
    </message>
    <message>
        <source>刷新中…</source>
        <translation>更新中…</translation>
    </message>
    <message>
        <source>已刷新</source>
        <translation>更新しました</translation>
    </message>
    <message>
        <source>删除账号</source>
        <translation>アカウントを削除</translation>
    </message>
    <message>
        <source>官网</source>
        <translation>ウェブサイト</translation>
    </message>
    <message>
        <source>帮助与常见问题</source>
        <translation>ヘルプとよくある質問</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>服务条款</source>
        <translation>利用規約</translation>
    </message>
    <message>
        <source>反馈邮箱</source>
        <translation>サポート用メール</translation>
    </message>
    <message>
        <source>已复制 %1</source>
        <translation>%1 をコピーしました</translation>
    </message>
    <message>
        <source>发送反馈…</source>
        <translation>フィードバックを送信…</translation>
    </message>
    <message>
        <source>意见与问题</source>
        <translation>ご意見・ご質問</translation>
    </message>
    <message>
        <source>写下问题或建议，可附截图；留邮箱我们会回复</source>
        <translation>問題やご提案をお書きください。キャプチャも添付できます。メールアドレスがあれば返信します</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>ソフトウェアアップデート</translation>
    </message>
    <message>
        <source>当前版本 v%1</source>
        <translation>現在のバージョン v%1</translation>
    </message>
    <message>
        <source>自动检查更新</source>
        <translation>アップデートを自動で確認</translation>
    </message>
    <message>
        <source>框选区域并标注。</source>
        <translation>範囲を選択して注釈を付けます。</translation>
    </message>
    <message>
        <source>长截图</source>
        <translation>スクロールキャプチャ</translation>
    </message>
    <message>
        <source>框选后自动滚动拼接。</source>
        <translation>選択後、スクロールしてつなげます。</translation>
    </message>
    <message>
        <source>开始 / 停止录屏。</source>
        <translation>画面録画を開始 / 停止します。</translation>
    </message>
    <message>
        <source>录制指南</source>
        <translation>手順ガイドを記録</translation>
    </message>
    <message>
        <source>开始 / 结束录制指南。</source>
        <translation>手順ガイドの記録を開始 / 終了します。</translation>
    </message>
    <message>
        <source>贴图剪贴板</source>
        <translation>クリップボードをピン留め</translation>
    </message>
    <message>
        <source>贴剪贴板里的图片。</source>
        <translation>クリップボードの画像をピン留めします。</translation>
    </message>
    <message>
        <source>截图历史</source>
        <translation>キャプチャ履歴</translation>
    </message>
    <message>
        <source>打开截图历史。</source>
        <translation>キャプチャ履歴を開きます。</translation>
    </message>
    <message>
        <source>图片编辑</source>
        <translation>画像エディター</translation>
    </message>
    <message>
        <source>打开图片编辑。</source>
        <translation>画像エディターを開きます。</translation>
    </message>
    <message>
        <source>文字识别</source>
        <translation>文字認識</translation>
    </message>
    <message>
        <source>框选后自动识别文字。</source>
        <translation>範囲を選択すると文字を認識します。</translation>
    </message>
    <message>
        <source>停止录屏（可选）</source>
        <translation>画面録画を停止（任意）</translation>
    </message>
    <message>
        <source>可选，通常再按「录屏」键即可停止。</source>
        <translation>任意。通常は画面録画のキーをもう一度押すと停止します。</translation>
    </message>
    <message>
        <source>框选全屏</source>
        <translation>全画面を選択</translation>
    </message>
    <message>
        <source>复制选区</source>
        <translation>選択範囲をコピー</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>キャプチャを保存</translation>
    </message>
    <message>
        <source>上一个历史</source>
        <translation>前の履歴</translation>
    </message>
    <message>
        <source>下一个历史</source>
        <translation>次の履歴</translation>
    </message>
    <message>
        <source>恢复默认快捷键</source>
        <translation>ショートカットを既定に戻す</translation>
    </message>
    <message>
        <source>全局快捷键</source>
        <translation>グローバルショートカット</translation>
    </message>
    <message>
        <source>截图界面快捷键</source>
        <translation>キャプチャ画面のショートカット</translation>
    </message>
    <message>
        <source>全局快捷键会拦截其它应用里的同一组合。</source>
        <translation>グローバルショートカットは、他のアプリの同じ組み合わせより優先されます。</translation>
    </message>
    <message>
        <source>与「%1」冲突</source>
        <translation>「%1」と競合しています</translation>
    </message>
    <message>
        <source>登录时自动启动</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>登录后在系统托盘运行。</source>
        <translation>ログイン後、システムトレイで動作します。</translation>
    </message>
    <message>
        <source>设置失败：%1</source>
        <translation>変更できませんでした: %1</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>システムに合わせる</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>向上滚 = 变大</source>
        <translation>上にスクロール = 拡大</translation>
    </message>
    <message>
        <source>向下滚 = 变大</source>
        <translation>下にスクロール = 拡大</translation>
    </message>
    <message>
        <source>滚轮缩放方向</source>
        <translation>ホイールでの拡大方向</translation>
    </message>
    <message>
        <source>缩放、调粗细 / 字号都按这个方向</source>
        <translation>拡大縮小、太さ、文字サイズの調整に共通です</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>権限</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>起動</translation>
    </message>
    <message>
        <source>外观与语言</source>
        <translation>外観と言語</translation>
    </message>
    <message>
        <source>一键开启全部</source>
        <translation>すべて許可</translation>
    </message>
    <message>
        <source>系统权限</source>
        <translation>システムの権限</translation>
    </message>
    <message>
        <source>屏幕录制</source>
        <translation>画面収録</translation>
    </message>
    <message>
        <source>截图和录屏必需，授权后需重启。</source>
        <translation>キャプチャと画面録画に必要です。許可後に再起動してください。</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>アクセシビリティ</translation>
    </message>
    <message>
        <source>识别窗口内的按钮（可选）。</source>
        <translation>ウィンドウ内のボタンを検出します（任意）。</translation>
    </message>
    <message>
        <source>输入监控</source>
        <translation>入力の監視</translation>
    </message>
    <message>
        <source>录屏时记录鼠标和按键（可选）。</source>
        <translation>画面録画中にマウスとキーを記録します（任意）。</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>录入麦克风声音（可选）。</source>
        <translation>マイクの音声を録音します（任意）。</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>画中画摄像头（可选）。</source>
        <translation>ピクチャーインピクチャーのカメラ（任意）。</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>許可済み</translation>
    </message>
    <message>
        <source>未授权</source>
        <translation>未許可</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>許可</translation>
    </message>
    <message>
        <source>去系统设置</source>
        <translation>システム設定を開く</translation>
    </message>
    <message>
        <source>已全部授权</source>
        <translation>すべて許可済み</translation>
    </message>
    <message>
        <source>自动识别窗口</source>
        <translation>ウィンドウを自動検出</translation>
    </message>
    <message>
        <source>悬停即框住窗口，点一下采纳。</source>
        <translation>ポインターを合わせるとウィンドウを囲み、クリックで確定します。</translation>
    </message>
    <message>
        <source>去授权</source>
        <translation>許可する</translation>
    </message>
    <message>
        <source>识别窗口里的按钮 / 输入框</source>
        <translation>ウィンドウ内のボタン / 入力欄を検出</translation>
    </message>
    <message>
        <source>需要「辅助功能」权限。</source>
        <translation>アクセシビリティの許可が必要です。</translation>
    </message>
    <message>
        <source>显示像素放大镜</source>
        <translation>ピクセル拡大鏡を表示</translation>
    </message>
    <message>
        <source>显示取色面板</source>
        <translation>カラーパネルを表示</translation>
    </message>
    <message>
        <source>Shift 切换格式，C 复制。</source>
        <translation>Shift で形式を切り替え、C でコピー。</translation>
    </message>
    <message>
        <source>取色格式</source>
        <translation>カラー形式</translation>
    </message>
    <message>
        <source>截图中包含鼠标指针</source>
        <translation>マウスポインターを含める</translation>
    </message>
    <message>
        <source>显示操作提示</source>
        <translation>操作のヒントを表示</translation>
    </message>
    <message>
        <source>工具条显示文字</source>
        <translation>ツールバーに文字を表示</translation>
    </message>
    <message>
        <source>记录截图历史</source>
        <translation>キャプチャ履歴を保存</translation>
    </message>
    <message>
        <source>截图时按 , 和 . 翻看。</source>
        <translation>キャプチャ中に , と . で切り替えます。</translation>
    </message>
    <message>
        <source>记录截图所在网页的网址</source>
        <translation>キャプチャしたウェブページの URL を記録</translation>
    </message>
    <message>
        <source>给截图历史建立文字索引</source>
        <translation>キャプチャ履歴の文字をインデックス化</translation>
    </message>
    <message>
        <source>识别历史截图里的文字，支持搜索。</source>
        <translation>過去のキャプチャの文字を認識して検索できるようにします。</translation>
    </message>
    <message>
        <source>90 天</source>
        <translation>90 日</translation>
    </message>
    <message>
        <source>1 年</source>
        <translation>1 年</translation>
    </message>
    <message>
        <source>历史保留时间</source>
        <translation>履歴の保存期間</translation>
    </message>
    <message>
        <source>收藏和带标签的不清理。</source>
        <translation>お気に入りとタグ付きの項目は削除されません。</translation>
    </message>
    <message>
        <source>不限制</source>
        <translation>無制限</translation>
    </message>
    <message>
        <source>历史容量上限</source>
        <translation>履歴の容量上限</translation>
    </message>
    <message>
        <source>智能识别</source>
        <translation>スマート検出</translation>
    </message>
    <message>
        <source>放大镜与取色</source>
        <translation>拡大鏡と色の取得</translation>
    </message>
    <message>
        <source>截图与历史</source>
        <translation>キャプチャと履歴</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>贴图初始透明度</source>
        <translation>ピン留めの初期不透明度</translation>
    </message>
    <message>
        <source>Ctrl + 滚轮可随时调整。</source>
        <translation>Ctrl + ホイールでいつでも調整できます。</translation>
    </message>
    <message>
        <source>新贴图默认点击穿透</source>
        <translation>新しいピン留めをクリックスルーにする</translation>
    </message>
    <message>
        <source>可在系统托盘图标里取消穿透。</source>
        <translation>システムトレイのアイコンから解除できます。</translation>
    </message>
    <message>
        <source>录制系统声音</source>
        <translation>システム音声を録音</translation>
    </message>
    <message>
        <source>录屏面板里的默认值。</source>
        <translation>録画パネルの既定値です。</translation>
    </message>
    <message>
        <source>点击效果</source>
        <translation>クリック効果</translation>
    </message>
    <message>
        <source>点击处显示涟漪。</source>
        <translation>クリックした位置に波紋を表示します。</translation>
    </message>
    <message>
        <source>按键提示</source>
        <translation>キー表示</translation>
    </message>
    <message>
        <source>显示按下的键。</source>
        <translation>押したキーを表示します。</translation>
    </message>
    <message>
        <source>默认开关</source>
        <translation>既定のオン/オフ</translation>
    </message>
    <message>
        <source>麦克风和摄像头在录屏面板里按需开启，首次使用时才会请求权限。</source>
        <translation>マイクとカメラは録画パネルで必要に応じてオンにします。権限は初回使用時に確認されます。</translation>
    </message>
    <message>
        <source>录完自动打开编辑页</source>
        <translation>録画後にエディターを開く</translation>
    </message>
    <message>
        <source>在点击处标出红圈</source>
        <translation>クリックした位置を赤い円で示す</translation>
    </message>
    <message>
        <source>每一步自动加一个标记，可在编辑页修改。</source>
        <translation>各ステップに自動でマークを付けます。エディターで変更できます。</translation>
    </message>
    <message>
        <source>按键触发</source>
        <translation>キーで記録</translation>
    </message>
    <message>
        <source>按下这个键时也记一步；清空则只记点击。</source>
        <translation>このキーを押したときもステップを記録します。空にするとクリックだけを記録します。</translation>
    </message>
    <message>
        <source>年</source>
        <translation>年</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>月</source>
        <translation>月</translation>
    </message>
    <message>
        <source>日</source>
        <translation>日</translation>
    </message>
    <message>
        <source>星期</source>
        <translation>曜日</translation>
    </message>
    <message>
        <source>时</source>
        <translation>時</translation>
    </message>
    <message>
        <source>分</source>
        <translation>分</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>上午 / 下午</source>
        <translation>午前 / 午後</translation>
    </message>
    <message>
        <source>窗口标题</source>
        <translation>ウィンドウタイトル</translation>
    </message>
    <message>
        <source>其它</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>应用名</source>
        <translation>アプリ名</translation>
    </message>
    <message>
        <source>随机字符</source>
        <translation>ランダムな文字</translation>
    </message>
    <message>
        <source>自增序号</source>
        <translation>連番</translation>
    </message>
    <message>
        <source>未指定：每次保存时询问位置</source>
        <translation>未指定: 保存のたびに場所を確認</translation>
    </message>
    <message>
        <source>选择…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>保存位置</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>直接保存到上面的位置</source>
        <translation>上の場所に直接保存</translation>
    </message>
    <message>
        <source>需先指定文件夹；关闭后每次询问位置。</source>
        <translation>フォルダーの指定が必要です。オフにすると毎回場所を確認します。</translation>
    </message>
    <message>
        <source>插入变量</source>
        <translation>変数を挿入</translation>
    </message>
    <message>
        <source>文件名格式</source>
        <translation>ファイル名の形式</translation>
    </message>
    <message>
        <source>点「插入变量」添加。</source>
        <translation>「変数を挿入」で追加します。</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>文件名使用 UTC 时间</source>
        <translation>ファイル名に UTC 時刻を使う</translation>
    </message>
    <message>
        <source>高分屏截图文件名加 @2x</source>
        <translation>高解像度のキャプチャのファイル名に @2x を付ける</translation>
    </message>
    <message>
        <source>图片格式</source>
        <translation>画像形式</translation>
    </message>
    <message>
        <source>高分屏截图缩放到 1x</source>
        <translation>高解像度のキャプチャを 1x に縮小</translation>
    </message>
    <message>
        <source>给截图加 1px 边框</source>
        <translation>キャプチャに 1px の枠線を付ける</translation>
    </message>
    <message>
        <source>仅图像</source>
        <translation>画像のみ</translation>
    </message>
    <message>
        <source>图像 + 文件</source>
        <translation>画像 + ファイル</translation>
    </message>
    <message>
        <source>仅文件</source>
        <translation>ファイルのみ</translation>
    </message>
    <message>
        <source>复制到剪贴板的形式</source>
        <translation>クリップボードへのコピー形式</translation>
    </message>
    <message>
        <source>带文件适合粘贴到聊天 / 文件管理器。</source>
        <translation>ファイル付きはチャットやファイルマネージャーへの貼り付けに便利です。</translation>
    </message>
    <message>
        <source>文件命名</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>输出</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>选择保存目录</source>
        <translation>保存先フォルダーを選択</translation>
    </message>
    <message>
        <source>示例窗口</source>
        <translation>サンプルウィンドウ</translation>
    </message>
    <message>
        <source>示例应用</source>
        <translation>サンプルアプリ</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请再试一次</source>
        <translation>クリップボードに書き込めませんでした。もう一度お試しください</translation>
    </message>
    <message>
        <source>复制地址</source>
        <translation>アドレスをコピー</translation>
    </message>
    <message>
        <source>无法写入剪贴板，请选中地址后手动复制。</source>
        <translation>クリップボードに書き込めませんでした。アドレスを選択して手動でコピーしてください。</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>浏览器没有打开？请在浏览器中打开这个地址：</source>
        <translation>ブラウザーが開きませんか？ブラウザーで次のアドレスを開いてください：</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ShareSettingsDialog</name>
    <message>
        <source>不变</source>
        <translation>変更しない</translation>
    </message>
    <message>
        <source>保持当前有效期不变</source>
        <translation>現在の有効期限を保つ</translation>
    </message>
    <message>
        <source>1 天</source>
        <translation>1 日</translation>
    </message>
    <message>
        <source>1 天后到期</source>
        <translation>1 日後に期限切れ</translation>
    </message>
    <message>
        <source>7 天</source>
        <translation>7 日</translation>
    </message>
    <message>
        <source>7 天后到期</source>
        <translation>7 日後に期限切れ</translation>
    </message>
    <message>
        <source>30 天</source>
        <translation>30 日</translation>
    </message>
    <message>
        <source>30 天后到期</source>
        <translation>30 日後に期限切れ</translation>
    </message>
    <message>
        <source>90 天</source>
        <translation>90 日</translation>
    </message>
    <message>
        <source>90 天后到期</source>
        <translation>90 日後に期限切れ</translation>
    </message>
    <message>
        <source>永久</source>
        <translation>無期限</translation>
    </message>
    <message>
        <source>永不过期</source>
        <translation>無期限</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>指定到期日期</source>
        <translation>有効期限の日付を指定</translation>
    </message>
    <message>
        <source>链接设置</source>
        <translation>リンクの設定</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>有效期</source>
        <translation>有効期限</translation>
    </message>
    <message>
        <source>当前：%1</source>
        <translation>現在: %1</translation>
    </message>
    <message>
        <source>访问密码</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>当前：已设置</source>
        <translation>現在: 設定済み</translation>
    </message>
    <message>
        <source>当前：未设置</source>
        <translation>現在: 未設定</translation>
    </message>
    <message>
        <source>输入新密码以修改</source>
        <translation>変更するには新しいパスワードを入力</translation>
    </message>
    <message>
        <source>设置访问密码</source>
        <translation>パスワードを設定</translation>
    </message>
    <message>
        <source>显示 / 隐藏密码</source>
        <translation>パスワードを表示 / 非表示</translation>
    </message>
    <message>
        <source>留空则保持原密码；输入新密码即可修改</source>
        <translation>空欄なら現在のパスワードのまま、新しいパスワードを入力すると変更されます</translation>
    </message>
    <message>
        <source>可选 · 4–64 个字符，访客需输入密码才能查看</source>
        <translation>任意 · 4～64 文字。閲覧者は表示にパスワードが必要です</translation>
    </message>
    <message>
        <source>移除密码（任何人都能打开链接）</source>
        <translation>パスワードを削除（リンクを知っている人は誰でも開けます）</translation>
    </message>
    <message>
        <source>让链接立即失效</source>
        <translation>今すぐリンクを無効にする</translation>
    </message>
    <message>
        <source>访客将无法再打开，云端文件仍保留</source>
        <translation>閲覧者は開けなくなります。ファイルはクラウドスペースに残ります</translation>
    </message>
    <message>
        <source>立即失效</source>
        <translation>今すぐ無効にする</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>让这条分享链接立即失效？已发出去的链接将无法再打开。</source>
        <translation>この共有リンクを今すぐ無効にしますか？ 送ったリンクは開けなくなります。</translation>
    </message>
    <message>
        <source>密码需要 4–64 个字符。</source>
        <translation>パスワードは 4～64 文字にしてください。</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>コピー失敗</translation>
    </message>
</context>
<context>
    <name>dravik::ui::StepEditorWindow</name>
    <message>
        <source>操作指南 - %1</source>
        <translation>手順ガイド - %1</translation>
    </message>
    <message>
        <source>还没有步骤。点左侧的「＋」添加。</source>
        <translation>ステップはまだありません。左の「＋」で追加します。</translation>
    </message>
    <message>
        <source>找不到这一步的截图文件。</source>
        <translation>このステップのキャプチャファイルが見つかりません。</translation>
    </message>
    <message>
        <source>新步骤</source>
        <translation>新しいステップ</translation>
    </message>
    <message>
        <source>无法保存图片，没有添加步骤：%1</source>
        <translation>画像を保存できないため、ステップを追加しませんでした: %1</translation>
    </message>
    <message>
        <source>已删除一个步骤（Ctrl+Z / 撤销可恢复）</source>
        <translation>ステップを削除しました（Ctrl+Z / 元に戻すで復元できます）</translation>
    </message>
    <message>
        <source>第一步不能是子步骤</source>
        <translation>最初のステップはサブステップにできません</translation>
    </message>
    <message>
        <source>已导入 %1 个步骤</source>
        <translation>%1 個のステップを読み込みました</translation>
    </message>
    <message>
        <source>先在当前步骤上用「马赛克」框住要遮住的内容</source>
        <translation>先に現在のステップで「モザイク」を使い、隠す部分を囲んでください</translation>
    </message>
    <message>
        <source>所有步骤都已经有这些打码了</source>
        <translation>すべてのステップに既にこのモザイクがあります</translation>
    </message>
    <message>
        <source>已把 %1 处打码应用到 %2 个步骤</source>
        <translation>%1 か所のモザイクを %2 個のステップに適用しました</translation>
    </message>
    <message>
        <source>剪贴板里没有图片</source>
        <translation>クリップボードに画像がありません</translation>
    </message>
    <message>
        <source>无法保存操作指南：%1</source>
        <translation>手順ガイドを保存できません: %1</translation>
    </message>
    <message>
        <source>封面</source>
        <translation>表紙</translation>
    </message>
    <message>
        <source>封面：导出时放在第一页，右侧可以配置</source>
        <translation>表紙: 書き出し時の最初のページです。右側で設定できます</translation>
    </message>
    <message>
        <source>导出时加在第一页</source>
        <translation>書き出し時に最初のページとして追加</translation>
    </message>
    <message>
        <source>操作指南</source>
        <translation>手順ガイド</translation>
    </message>
    <message>
        <source>显示步骤列表</source>
        <translation>ステップ一覧を表示</translation>
    </message>
    <message>
        <source>文档标题</source>
        <translation>ドキュメントのタイトル</translation>
    </message>
    <message>
        <source>撤销标注</source>
        <translation>注釈を元に戻す</translation>
    </message>
    <message>
        <source>重做标注</source>
        <translation>注釈をやり直す</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>書き出し</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>预览…</source>
        <translation>プレビュー…</translation>
    </message>
    <message>
        <source>PDF 文档…</source>
        <translation>PDF ドキュメント…</translation>
    </message>
    <message>
        <source>Word 文档…</source>
        <translation>Word 文書…</translation>
    </message>
    <message>
        <source>PowerPoint 演示文稿…</source>
        <translation>PowerPoint プレゼンテーション…</translation>
    </message>
    <message>
        <source>HTML 文档…</source>
        <translation>HTML ドキュメント…</translation>
    </message>
    <message>
        <source>Markdown…</source>
        <translation>Markdown…</translation>
    </message>
    <message>
        <source>SCORM 1.2 课件包…</source>
        <translation>SCORM 1.2 パッケージ…</translation>
    </message>
    <message>
        <source>JSON…</source>
        <translation>JSON…</translation>
    </message>
    <message>
        <source>收起步骤列表</source>
        <translation>ステップ一覧を隠す</translation>
    </message>
    <message>
        <source>步骤</source>
        <translation>ステップ</translation>
    </message>
    <message>
        <source>撤销步骤操作</source>
        <translation>ステップの操作を元に戻す</translation>
    </message>
    <message>
        <source>重做步骤操作</source>
        <translation>ステップの操作をやり直す</translation>
    </message>
    <message>
        <source>添加步骤</source>
        <translation>ステップを追加</translation>
    </message>
    <message>
        <source>文字步骤</source>
        <translation>テキストステップ</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>粘贴剪贴板里的图片</source>
        <translation>クリップボードの画像を貼り付け</translation>
    </message>
    <message>
        <source>从其他指南导入…</source>
        <translation>他のガイドから読み込む…</translation>
    </message>
    <message>
        <source>选择图片文件…</source>
        <translation>画像ファイルを選択…</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>画像を選択</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>画像 (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>这是一个文字步骤：在下面填写标题和说明即可。</source>
        <translation>テキストのステップです。下にタイトルと説明を入力してください。</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>适应窗口</source>
        <translation>ウィンドウに合わせる</translation>
    </message>
    <message>
        <source>标题与说明</source>
        <translation>タイトルと説明</translation>
    </message>
    <message>
        <source>收起标题与说明</source>
        <translation>タイトルと説明を隠す</translation>
    </message>
    <message>
        <source>步骤标题，例如：点击「保存」按钮</source>
        <translation>ステップのタイトル（例: 「保存」ボタンをクリック）</translation>
    </message>
    <message>
        <source>加粗</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>删除线</source>
        <translation>取り消し線</translation>
    </message>
    <message>
        <source>无序列表</source>
        <translation>箇条書き</translation>
    </message>
    <message>
        <source>有序列表</source>
        <translation>番号付きリスト</translation>
    </message>
    <message>
        <source>插入链接</source>
        <translation>リンクを挿入</translation>
    </message>
    <message>
        <source>文字颜色</source>
        <translation>文字の色</translation>
    </message>
    <message>
        <source>背景色</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>清除格式</source>
        <translation>書式をクリア</translation>
    </message>
    <message>
        <source>添加说明（可选）：这一步为什么这样做、要注意什么……</source>
        <translation>説明を追加（任意）: このステップの理由や注意点など…</translation>
    </message>
    <message>
        <source>标注</source>
        <translation>注釈</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>切り抜き</translation>
    </message>
    <message>
        <source>重置点击标记</source>
        <translation>クリックマークをリセット</translation>
    </message>
    <message>
        <source>打码应用到所有步骤</source>
        <translation>モザイクをすべてのステップに適用</translation>
    </message>
    <message>
        <source>先在当前步骤上用「马赛克」框住要遮住的内容，再点这里：其它步骤的同一位置也会被打码。</source>
        <translation>先に現在のステップで「モザイク」を使い隠す部分を囲んでから、ここをクリックします。他のステップの同じ位置にもモザイクがかかります。</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>書き出しに失敗しました</translation>
    </message>
    <message>
        <source>没有可导出的步骤（全部被隐藏了）</source>
        <translation>書き出せるステップがありません（すべて非表示です）</translation>
    </message>
    <message>
        <source>正在导出…</source>
        <translation>書き出し中…</translation>
    </message>
    <message>
        <source>已导出：%1</source>
        <translation>書き出しました: %1</translation>
    </message>
    <message>
        <source>无法打开操作指南：%1</source>
        <translation>手順ガイドを開けません: %1</translation>
    </message>
    <message>
        <source>没有可预览的步骤（全部被隐藏了）</source>
        <translation>プレビューできるステップがありません（すべて非表示です）</translation>
    </message>
    <message>
        <source>导出时放在第一页，不占步骤序号</source>
        <translation>書き出し時の最初のページで、ステップ番号は付きません</translation>
    </message>
    <message>
        <source>导出时加一页封面</source>
        <translation>書き出し時に表紙を付ける</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>副标题</source>
        <translation>サブタイトル</translation>
    </message>
    <message>
        <source>例如：新员工入职操作手册</source>
        <translation>例: 新入社員向け手順書</translation>
    </message>
    <message>
        <source>作者 / 部门</source>
        <translation>作成者 / 部署</translation>
    </message>
    <message>
        <source>可选</source>
        <translation>任意</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>例如：2026-10-21（留空用创建日期）</source>
        <translation>例: 2026-10-21（空欄なら作成日）</translation>
    </message>
    <message>
        <source>强调色</source>
        <translation>アクセントカラー</translation>
    </message>
    <message>
        <source>徽标</source>
        <translation>ロゴ</translation>
    </message>
    <message>
        <source>选择徽标…</source>
        <translation>ロゴを選択…</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>选择徽标</source>
        <translation>ロゴを選択</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.webp *.bmp)</source>
        <translation>画像 (*.png *.jpg *.jpeg *.webp *.bmp)</translation>
    </message>
    <message>
        <source>无法保存徽标：%1</source>
        <translation>ロゴを保存できません: %1</translation>
    </message>
    <message>
        <source>无徽标</source>
        <translation>ロゴなし</translation>
    </message>
    <message>
        <source>无法保存裁剪后的图片，已撤销裁剪：%1</source>
        <translation>切り抜いた画像を保存できないため、切り抜きを取り消しました: %1</translation>
    </message>
    <message>
        <source>块标题（留空显示「提示 / 警告 / 备注」）</source>
        <translation>ブロックのタイトル（空欄なら「ヒント / 警告 / メモ」）</translation>
    </message>
    <message>
        <source>块内容：补充说明（可选）</source>
        <translation>ブロックの内容: 補足説明（任意）</translation>
    </message>
    <message>
        <source>链接地址（只支持 http / https）</source>
        <translation>リンク先（http / https のみ）</translation>
    </message>
    <message>
        <source>链接只支持 http 或 https 地址</source>
        <translation>リンクには http または https のアドレスのみ使えます</translation>
    </message>
    <message>
        <source>撤销输入</source>
        <translation>入力を元に戻す</translation>
    </message>
    <message>
        <source>重做输入</source>
        <translation>入力をやり直す</translation>
    </message>
    <message>
        <source>展开标题与说明</source>
        <translation>タイトルと説明を表示</translation>
    </message>
    <message>
        <source>封面未启用 · 导出时不含这一页</source>
        <translation>表紙は無効 · 書き出しに含まれません</translation>
    </message>
    <message>
        <source>在下方填写内容</source>
        <translation>下に内容を入力してください</translation>
    </message>
    <message>
        <source>在下方填写标题和说明</source>
        <translation>下にタイトルと説明を入力してください</translation>
    </message>
    <message>
        <source>已隐藏 · 导出时跳过</source>
        <translation>非表示 · 書き出し時はスキップ</translation>
    </message>
    <message numerus="yes">
        <source>%n 步</source>
        <translation>
            <numerusform>%n ステップ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共 %n 步</source>
        <translation>
            <numerusform>全 %n ステップ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dravik::ui::StepImportDialog</name>
    <message>
        <source>从其他指南导入步骤</source>
        <translation>他のガイドからステップを読み込む</translation>
    </message>
    <message>
        <source>选择文件夹…</source>
        <translation>フォルダーを選択…</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>全不选</source>
        <translation>すべて解除</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>読み込む</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>选择一份操作指南的文件夹</source>
        <translation>手順ガイドのフォルダーを選択</translation>
    </message>
    <message>
        <source>这个文件夹里没有操作指南（缺少 doc.json）</source>
        <translation>このフォルダーには手順ガイドがありません（doc.json がありません）</translation>
    </message>
    <message>
        <source>还没有其他的操作指南。可以点「选择文件夹…」指定一份。</source>
        <translation>他の手順ガイドはまだありません。「フォルダーを選択…」で指定できます。</translation>
    </message>
    <message>
        <source>读不出这份操作指南</source>
        <translation>この手順ガイドを読み込めません</translation>
    </message>
    <message>
        <source>（无标题）</source>
        <translation>（無題）</translation>
    </message>
    <message numerus="yes">
        <source>%1（%n 步）</source>
        <translation>
            <numerusform>%1（%n ステップ）</numerusform>
        </translation>
    </message>
    <message>
        <source>[提示块] %1</source>
        <translation>[コールアウト] %1</translation>
    </message>
    <message>
        <source>[文字] %1</source>
        <translation>[テキスト] %1</translation>
    </message>
</context>
<context>
    <name>dravik::ui::StepListView</name>
    <message>
        <source>在文档中显示</source>
        <translation>ドキュメントに表示</translation>
    </message>
    <message>
        <source>在文档中隐藏</source>
        <translation>ドキュメントで非表示</translation>
    </message>
    <message>
        <source>提升为顶层步骤</source>
        <translation>トップレベルのステップにする</translation>
    </message>
    <message>
        <source>设为子步骤</source>
        <translation>サブステップにする</translation>
    </message>
    <message>
        <source>复制步骤</source>
        <translation>ステップを複製</translation>
    </message>
    <message>
        <source>在下方插入文字步骤</source>
        <translation>下にテキストステップを挿入</translation>
    </message>
    <message>
        <source>普通文字步骤</source>
        <translation>通常のテキストステップ</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>在下方插入提示块</source>
        <translation>下にコールアウトを挿入</translation>
    </message>
    <message>
        <source>块类型</source>
        <translation>ブロックの種類</translation>
    </message>
    <message>
        <source>删除步骤</source>
        <translation>ステップを削除</translation>
    </message>
</context>
<context>
    <name>dravik::ui::StepPreviewWindow</name>
    <message>
        <source>预览 - %1</source>
        <translation>プレビュー - %1</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>返回编辑</source>
        <translation>編集に戻る</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>書き出し</translation>
    </message>
    <message>
        <source>PDF 文档…</source>
        <translation>PDF ドキュメント…</translation>
    </message>
    <message>
        <source>Word 文档…</source>
        <translation>Word 文書…</translation>
    </message>
    <message>
        <source>PowerPoint 演示文稿…</source>
        <translation>PowerPoint プレゼンテーション…</translation>
    </message>
    <message>
        <source>HTML 文档…</source>
        <translation>HTML ドキュメント…</translation>
    </message>
    <message>
        <source>Markdown…</source>
        <translation>Markdown…</translation>
    </message>
    <message>
        <source>SCORM 1.2 课件包…</source>
        <translation>SCORM 1.2 パッケージ…</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>完了</translation>
    </message>
    <message numerus="yes">
        <source>已忽略 %n 次点击（拖拽 / 所选应用之外 / 暂停期间）</source>
        <translation>
            <numerusform>%n 回のクリックを無視しました（ドラッグ、選択したアプリの外、一時停止中）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已暂停 · %n 步</source>
        <translation>
            <numerusform>一時停止中 · %n ステップ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已记录 %n 步</source>
        <translation>
            <numerusform>%n ステップを記録</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>丢弃已记录的 %n 个步骤？无法恢复。</source>
        <translation>
            <numerusform>記録した %n ステップを破棄しますか？ 元に戻せません。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dravik::ui::ThicknessCapsule</name>
    <message>
        <source>线宽（悬停滚轮调整）</source>
        <translation>線の太さ（ポインターを合わせてホイールで調整）</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ToolbarConfigDialog</name>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ToolbarLayoutEditor</name>
    <message>
        <source>按住工具拖动：在工具栏内松手 = 调整位置；拖进下方「待选工具」= 收起；拖回工具栏 = 显示。单击也可切换。收起的工具会放在截图工具栏末尾的展开箭头里。</source>
        <translation>ツールをドラッグします。ツールバー内で離すと位置を変更、下の「非表示のツール」に入れると非表示、ツールバーに戻すと表示されます。クリックでも切り替えられます。非表示のツールはキャプチャのツールバー末尾の矢印に入ります。</translation>
    </message>
    <message>
        <source>工具栏配置</source>
        <translation>ツールバーのカスタマイズ</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>既定に戻す</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>待选工具（拖到这里 = 收起）</source>
        <translation>非表示のツール（ここにドロップで非表示）</translation>
    </message>
</context>
<context>
    <name>dravik::ui::ToolbarWidget</name>
    <message>
        <source>配置工具栏</source>
        <translation>ツールバーをカスタマイズ</translation>
    </message>
    <message>
        <source>展开收起的工具</source>
        <translation>非表示のツールを表示</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>図形</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>線</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>ペン</translation>
    </message>
    <message>
        <source>马克笔</source>
        <translation>マーカー</translation>
    </message>
    <message>
        <source>橡皮</source>
        <translation>消しゴム</translation>
    </message>
    <message>
        <source>智能擦除</source>
        <translation>スマート消去</translation>
    </message>
    <message>
        <source>聚光灯</source>
        <translation>スポットライト</translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation>拡大鏡</translation>
    </message>
    <message>
        <source>水印</source>
        <translation>透かし</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>モザイク</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>OCR</source>
        <translation>文字認識</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>録画</translation>
    </message>
    <message>
        <source>长截图</source>
        <translation>スクロール撮影</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>ピン留め</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>コピー</translation>
    </message>
</context>
<context>
    <name>dravik::ui::VideoCanvas</name>
    <message>
        <source>加载中…</source>
        <translation>読み込み中…</translation>
    </message>
</context>
<context>
    <name>dravik::ui::VideoEditWindow</name>
    <message>
        <source>基础</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>円</translation>
    </message>
    <message>
        <source>手型</source>
        <translation>手</translation>
    </message>
    <message>
        <source>填充箭头</source>
        <translation>塗りの矢印</translation>
    </message>
    <message>
        <source>线性箭头</source>
        <translation>線の矢印</translation>
    </message>
    <message>
        <source>视频编辑</source>
        <translation>動画エディター</translation>
    </message>
    <message>
        <source>展开侧边栏</source>
        <translation>サイドバーを表示</translation>
    </message>
    <message>
        <source>原始</source>
        <translation>元の比率</translation>
    </message>
    <message>
        <source>跟随视频的比例</source>
        <translation>動画の比率に合わせる</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>書き出し</translation>
    </message>
    <message>
        <source>收起侧边栏</source>
        <translation>サイドバーを隠す</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>分割</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>删除片段</source>
        <translation>クリップを削除</translation>
    </message>
    <message>
        <source>循环播放</source>
        <translation>ループ再生</translation>
    </message>
    <message>
        <source>系统声音</source>
        <translation>システム音声</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>缩小时间轴</source>
        <translation>タイムラインを縮小</translation>
    </message>
    <message>
        <source>放大时间轴</source>
        <translation>タイムラインを拡大</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>播放 / 暂停</source>
        <translation>再生 / 一時停止</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>作用于当前轨道</source>
        <translation>現在のトラックに適用</translation>
    </message>
    <message>
        <source>去掉分界（并进相邻片段）</source>
        <translation>分割を解除（隣のクリップと結合）</translation>
    </message>
    <message>
        <source>请先加载视频</source>
        <translation>先に動画を読み込んでください</translation>
    </message>
    <message>
        <source>播放头此刻在被删片段上（这里已无素材），请移到要分割的片段里</source>
        <translation>再生ヘッドが削除済みのクリップ上にあります（素材がありません）。分割するクリップ内に移動してください</translation>
    </message>
    <message>
        <source>这一段太短了，不能再分</source>
        <translation>このクリップは短すぎて分割できません</translation>
    </message>
    <message>
        <source>播放头离片段边缘太近：两端各留 %1ms 以上才能分割</source>
        <translation>再生ヘッドがクリップの端に近すぎます。分割するには両側に %1 ms 以上必要です</translation>
    </message>
    <message>
        <source>这段录制里没有这条轨道</source>
        <translation>この録画にはそのトラックがありません</translation>
    </message>
    <message>
        <source>播放头此刻在被删片段上（这里已无素材），请移到要分割的位置</source>
        <translation>再生ヘッドが削除済みのクリップ上にあります（素材がありません）。分割する位置に移動してください</translation>
    </message>
    <message>
        <source>播放头离分界太近：两端各留 %1ms 以上才能分割</source>
        <translation>再生ヘッドが分割位置に近すぎます。分割するには両側に %1 ms 以上必要です</translation>
    </message>
    <message>
        <source>导出为 MP4 视频…</source>
        <translation>MP4 動画として書き出す…</translation>
    </message>
    <message>
        <source>导出为 GIF 动图…</source>
        <translation>GIF として書き出す…</translation>
    </message>
    <message>
        <source>导出并生成分享链接…</source>
        <translation>書き出して共有リンクを作成…</translation>
    </message>
    <message>
        <source>保存为 .dravik 工程…</source>
        <translation>.dravik プロジェクトとして保存…</translation>
    </message>
    <message>
        <source>原画直存 · %1MB · 秒级</source>
        <translation>元のストリーム · %1 MB · 数秒</translation>
    </message>
    <message>
        <source>%1Mbps · %2MB · 约%3s</source>
        <translation>%1 Mbps · %2 MB · 約 %3 秒</translation>
    </message>
    <message>
        <source>当前有叠加 / 缩放 / 背景 / 剪辑等需烧录的效果：高 = 按最高码率重编码，放大缩小也清晰；关掉这些效果则可原画直存（零损失 · 秒级）</source>
        <translation>オーバーレイ・ズーム・背景・カットなどの焼き込みが必要な効果があります。「高」は最高ビットレートで再エンコードし、拡大縮小してもくっきりします。これらの効果をオフにすると元のストリームのまま保存できます（無劣化 · 数秒）</translation>
    </message>
    <message>
        <source>无烧录效果：选「高」= 原画直存，与预览 / 源文件完全一致，零损失、秒级完成</source>
        <translation>焼き込む効果はありません。「高」を選ぶと元のストリームのまま保存し、プレビューや元のファイルと同一で、無劣化のまま数秒で完了します</translation>
    </message>
    <message>
        <source>声音</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>视频质量</source>
        <translation>画質</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>开始导出</source>
        <translation>書き出す</translation>
    </message>
    <message>
        <source>导出 GIF</source>
        <translation>GIF を書き出す</translation>
    </message>
    <message>
        <source>导出视频</source>
        <translation>動画を書き出す</translation>
    </message>
    <message>
        <source>GIF 动图 (*.gif)</source>
        <translation>GIF アニメーション (*.gif)</translation>
    </message>
    <message>
        <source>MP4 视频 (*.mp4)</source>
        <translation>MP4 動画 (*.mp4)</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>書き出しに失敗しました</translation>
    </message>
    <message>
        <source>正在导出…（Esc 取消）</source>
        <translation>書き出し中…（Esc でキャンセル）</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>光标</source>
        <translation>カーソル</translation>
    </message>
    <message>
        <source>录制时的鼠标指针与点击效果</source>
        <translation>録画時のマウスポインターとクリック効果</translation>
    </message>
    <message>
        <source>这段视频没有鼠标记录（用「录制并编辑」录制才会记录光标、点击和按键）。</source>
        <translation>この動画にはマウスの記録がありません（「録画して編集」で録画するとカーソル・クリック・キーが記録されます）。</translation>
    </message>
    <message>
        <source>显示光标</source>
        <translation>カーソルを表示</translation>
    </message>
    <message>
        <source>点击效果</source>
        <translation>クリック効果</translation>
    </message>
    <message>
        <source>显示轨迹</source>
        <translation>軌跡を表示</translation>
    </message>
    <message>
        <source>静止时隐藏</source>
        <translation>静止時に隠す</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>原色</source>
        <translation>元の色</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>更多设置</source>
        <translation>その他の設定</translation>
    </message>
    <message>
        <source>行为</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>平滑</source>
        <translation>スムージング</translation>
    </message>
    <message>
        <source>点击弹跳</source>
        <translation>クリック時の弾み</translation>
    </message>
    <message>
        <source>残影</source>
        <translation>残像</translation>
    </message>
    <message>
        <source>边缘模糊</source>
        <translation>エッジのぼかし</translation>
    </message>
    <message>
        <source>弹跳时长</source>
        <translation>弾む時間</translation>
    </message>
    <message>
        <source>点击颜色</source>
        <translation>クリックの色</translation>
    </message>
    <message>
        <source>点击涟漪</source>
        <translation>クリックの波紋</translation>
    </message>
    <message>
        <source>线宽</source>
        <translation>線の太さ</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>按键</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>把按下的快捷键显示在画面上</source>
        <translation>押したショートカットを画面に表示します</translation>
    </message>
    <message>
        <source>这段视频没有按键记录，这里的设置不会生效。画面里已有的按键是「快速录制」时直接录进去的，无法再调整；想在这里调整按键，请用「录制并编辑」录制（需要「输入监控」权限，并保持「按键效果」打开）。</source>
        <translation>この動画にはキーの記録がないため、ここでの設定は反映されません。映像内のキーは「クイック録画」で焼き込まれたもので、調整できません。ここでキーを調整するには「録画して編集」で録画してください（入力の監視の許可と「キー表示」のオンが必要です）。</translation>
    </message>
    <message>
        <source>显示按键</source>
        <translation>キーを表示</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>左下</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>下中</source>
        <translation>下中央</translation>
    </message>
    <message>
        <source>右下</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>也可以直接在预览里拖动按键。</source>
        <translation>プレビューでキーを直接ドラッグすることもできます。</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>輪郭</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>塗り</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>色</translation>
    </message>
    <message>
        <source>自由位置</source>
        <translation>自由な位置</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>点击处自动放大，镜头跟随光标</source>
        <translation>クリックした位置を自動で拡大し、カーソルを追います</translation>
    </message>
    <message>
        <source>这段视频没有鼠标记录，没法自动分析。可以在时间轴「缩放」轨道上拖动，手动添加缩放段。</source>
        <translation>この動画にはマウスの記録がないため自動分析できません。タイムラインの「ズーム」トラックをドラッグして手動でズーム区間を追加できます。</translation>
    </message>
    <message>
        <source>智能缩放</source>
        <translation>スマートズーム</translation>
    </message>
    <message>
        <source>强度</source>
        <translation>強さ</translation>
    </message>
    <message>
        <source>轻</source>
        <translation>弱</translation>
    </message>
    <message>
        <source>约 1.25 倍</source>
        <translation>約 1.25 倍</translation>
    </message>
    <message>
        <source>中</source>
        <translation>中</translation>
    </message>
    <message>
        <source>约 1.5 倍</source>
        <translation>約 1.5 倍</translation>
    </message>
    <message>
        <source>强</source>
        <translation>強</translation>
    </message>
    <message>
        <source>约 2 倍</source>
        <translation>約 2 倍</translation>
    </message>
    <message>
        <source>重新分析</source>
        <translation>再分析</translation>
    </message>
    <message>
        <source>添加一段</source>
        <translation>区間を追加</translation>
    </message>
    <message>
        <source>选中的缩放段</source>
        <translation>選択したズーム区間</translation>
    </message>
    <message>
        <source>%1 – %2（%3 秒）</source>
        <translation>%1 – %2（%3 秒）</translation>
    </message>
    <message>
        <source>倍数</source>
        <translation>倍率</translation>
    </message>
    <message>
        <source>在预览里拖动蓝色虚线框，可以调整放大的位置。</source>
        <translation>プレビューの青い破線の枠をドラッグすると、拡大する位置を調整できます。</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>共 %1 段。点时间轴上的紫色块可以单独调整。</source>
        <translation>全 %1 区間。タイムラインの紫のブロックをクリックすると個別に調整できます。</translation>
    </message>
    <message>
        <source>聚焦时长</source>
        <translation>フォーカス時間</translation>
    </message>
    <message>
        <source>清除全部缩放段</source>
        <translation>すべてのズーム区間を消去</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>把摄像头画面合成成画中画</source>
        <translation>カメラ映像をピクチャーインピクチャーで合成します</translation>
    </message>
    <message>
        <source>这段录制里没有摄像头画面。录制并编辑时在面板里打开「摄像头」，就会单独录下来；也可以现在选一段视频，合成成画中画。</source>
        <translation>この録画にはカメラ映像がありません。「録画して編集」のときにパネルで「カメラ」をオンにすると別に録画されます。今動画を選んでピクチャーインピクチャーで合成することもできます。</translation>
    </message>
    <message>
        <source>选择摄像头视频…</source>
        <translation>カメラ動画を選択…</translation>
    </message>
    <message>
        <source>选择摄像头视频</source>
        <translation>カメラ動画を選択</translation>
    </message>
    <message>
        <source>视频 (*.mp4 *.mov *.m4v)</source>
        <translation>動画 (*.mp4 *.mov *.m4v)</translation>
    </message>
    <message>
        <source>无法读取这段视频</source>
        <translation>この動画を読み込めません</translation>
    </message>
    <message>
        <source>显示摄像头（总开关）</source>
        <translation>カメラを表示（全体）</translation>
    </message>
    <message>
        <source>显示摄像头</source>
        <translation>カメラを表示</translation>
    </message>
    <message>
        <source>此片段显示摄像头</source>
        <translation>このクリップでカメラを表示</translation>
    </message>
    <message>
        <source>应用到所有片段</source>
        <translation>すべてのクリップに適用</translation>
    </message>
    <message>
        <source>想让摄像头在不同时间段有不同的位置：在时间轴「摄像头」轨道上点「分割」，再分别设置每一段。</source>
        <translation>時間帯ごとにカメラの位置を変えるには、タイムラインの「カメラ」トラックで「分割」をクリックし、区間ごとに設定します。</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>図形</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>角丸</translation>
    </message>
    <message>
        <source>也可以直接在预览里拖动摄像头。</source>
        <translation>プレビューでカメラを直接ドラッグすることもできます。</translation>
    </message>
    <message>
        <source>镜像</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>阴影</source>
        <translation>影</translation>
    </message>
    <message>
        <source>系统声音与麦克风可以按时间段分别开关</source>
        <translation>システム音声とマイクは時間帯ごとにオン/オフできます</translation>
    </message>
    <message>
        <source>这段录制里没有声音。录制时在面板里打开「系统声音」或「麦克风」，成片里就会带上对应的音轨。</source>
        <translation>この録画には音声がありません。録画時にパネルで「システム音声」または「マイク」をオンにすると、その音声トラックが含まれます。</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>此片段有声音</source>
        <translation>このクリップで音声を出す</translation>
    </message>
    <message>
        <source>在时间轴「%1」轨道上点「分割」，就能把它按时间段分别开关。</source>
        <translation>タイムラインの「%1」トラックで「分割」をクリックすると、時間帯ごとにオン/オフできます。</translation>
    </message>
    <message>
        <source>隐藏</source>
        <translation>隠す</translation>
    </message>
    <message>
        <source>开</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>关</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>保存录制工程</source>
        <translation>録画プロジェクトを保存</translation>
    </message>
    <message>
        <source>Dravik 录制 (*.dravik)</source>
        <translation>Dravik 録画 (*.dravik)</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>保存できませんでした</translation>
    </message>
    <message>
        <source>左上</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>上中</source>
        <translation>上中央</translation>
    </message>
    <message>
        <source>右上</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>左中</source>
        <translation>左中央</translation>
    </message>
    <message>
        <source>右中</source>
        <translation>右中央</translation>
    </message>
    <message>
        <source>低 · 省空间</source>
        <translation>低 · 省サイズ</translation>
    </message>
    <message>
        <source>中 · 推荐</source>
        <translation>中 · おすすめ</translation>
    </message>
    <message>
        <source>高 · 超高清</source>
        <translation>高 · 最高画質</translation>
    </message>
    <message>
        <source>片段 %1 / %2 · %3 – %4</source>
        <translation>クリップ %1 / %2 · %3 – %4</translation>
    </message>
    <message>
        <source>撤销：%1</source>
        <translation>元に戻す：%1</translation>
    </message>
    <message>
        <source>重做：%1</source>
        <translation>やり直す：%1</translation>
    </message>
    <message>
        <source>片段边界</source>
        <translation>クリップの境界</translation>
    </message>
    <message>
        <source>缩放范围</source>
        <translation>ズーム範囲</translation>
    </message>
    <message>
        <source>添加缩放</source>
        <translation>ズームの追加</translation>
    </message>
    <message>
        <source>轨道分界</source>
        <translation>トラックの境界</translation>
    </message>
    <message>
        <source>移动摄像头</source>
        <translation>カメラの移動</translation>
    </message>
    <message>
        <source>缩放焦点</source>
        <translation>ズームの焦点</translation>
    </message>
    <message>
        <source>摄像头设置</source>
        <translation>カメラの設定</translation>
    </message>
    <message>
        <source>摄像头开关</source>
        <translation>カメラのオン/オフ</translation>
    </message>
    <message>
        <source>应用到全部</source>
        <translation>すべてに適用</translation>
    </message>
    <message>
        <source>摄像头片段</source>
        <translation>カメラの区間</translation>
    </message>
    <message>
        <source>声音片段</source>
        <translation>音声の区間</translation>
    </message>
    <message>
        <source>声音开关</source>
        <translation>音声のオン/オフ</translation>
    </message>
    <message>
        <source>智能缩放开关</source>
        <translation>スマートズームのオン/オフ</translation>
    </message>
    <message>
        <source>缩放强度</source>
        <translation>ズームの強さ</translation>
    </message>
    <message>
        <source>缩放倍数</source>
        <translation>ズーム倍率</translation>
    </message>
    <message>
        <source>清除缩放</source>
        <translation>ズームの消去</translation>
    </message>
    <message>
        <source>自动缩放</source>
        <translation>自動ズーム</translation>
    </message>
    <message>
        <source>删除缩放</source>
        <translation>ズームの削除</translation>
    </message>
    <message>
        <source>合并</source>
        <translation>結合</translation>
    </message>
    <message>
        <source>已撤销：%1</source>
        <translation>元に戻しました：%1</translation>
    </message>
    <message>
        <source>已重做：%1</source>
        <translation>やり直しました：%1</translation>
    </message>
    <message>
        <source>录制里的视频无法打开：%1</source>
        <translation>録画内の動画を開けません：%1</translation>
    </message>
    <message>
        <source>指针记录已损坏，读不出来：光标效果和自动缩放已略去。</source>
        <translation>ポインターの記録が破損していて読み取れません。カーソル効果と自動ズームは省きました。</translation>
    </message>
    <message numerus="yes">
        <source>指针记录中有 %n 行已损坏并被略去：光标效果和自动缩放可能不完整。</source>
        <translation>
            <numerusform>ポインターの記録のうち %n 行が破損していたため省きました。カーソル効果と自動ズームが不完全な場合があります。</numerusform>
        </translation>
    </message>
    <message>
        <source>按键记录已损坏，读不出来：按键显示已略去。</source>
        <translation>キーの記録が破損していて読み取れません。キー表示は省きました。</translation>
    </message>
    <message numerus="yes">
        <source>按键记录中有 %n 行已损坏并被略去：按键显示可能不完整。</source>
        <translation>
            <numerusform>キーの記録のうち %n 行が破損していたため省きました。キー表示が不完全な場合があります。</numerusform>
        </translation>
    </message>
    <message>
        <source>视频本身可以照常编辑和导出。</source>
        <translation>動画そのものはいつも通り編集・書き出しできます。</translation>
    </message>
    <message>
        <source>正在保存工程，保存完成后窗口会关闭…（Esc 取消）</source>
        <translation>プロジェクトを保存中です。完了するとウィンドウが閉じます…（Esc でキャンセル）</translation>
    </message>
    <message>
        <source>正在导出，请等导出完成后再保存工程。</source>
        <translation>書き出し中です。完了してからプロジェクトを保存してください。</translation>
    </message>
    <message>
        <source>正在保存工程…（Esc 取消）</source>
        <translation>プロジェクトを保存中…（Esc でキャンセル）</translation>
    </message>
    <message>
        <source>正在保存工程，请等保存完成后再试。</source>
        <translation>プロジェクトを保存中です。完了してからもう一度お試しください。</translation>
    </message>
    <message>
        <source>工程已保存</source>
        <translation>プロジェクトを保存しました</translation>
    </message>
    <message>
        <source>工程没有保存到「%1」：%2
请换一个文件夹或文件名再试；如果磁盘已满，请先腾出空间。</source>
        <translation>プロジェクトを「%1」に保存できませんでした：%2
別のフォルダーかファイル名でもう一度お試しください。ディスクがいっぱいの場合は、先に空き容量を確保してください。</translation>
    </message>
    <message>
        <source>视频文件「%1」从 %2 起已损坏，之后的画面读不出来：时间轴到 %2 为止，可以照常编辑和导出这之前的部分。录制被中断、复制或下载没有完成的文件常会这样。如果还有原文件，请重新复制一份再打开。</source>
        <translation>動画ファイル「%1」は %2 以降が破損していて、それ以降の画面を読み取れません。タイムラインは %2 で終わり、それより前の部分は通常どおり編集・書き出しできます。録画が中断されたり、コピーやダウンロードが完了しなかったりしたファイルでよく起こります。元のファイルがあれば、もう一度コピーしてから開いてください。</translation>
    </message>
</context>
<context>
    <name>dravik::ui::VideoTimeline</name>
    <message>
        <source>视频</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>在此处拖动添加缩放段，或在左侧「缩放」里自动分析</source>
        <translation>ここをドラッグしてズーム区間を追加するか、左の「ズーム」で自動分析します</translation>
    </message>
</context>
<context>
    <name>dravik::ui::WelcomeWindow</name>
    <message>
        <source>欢迎使用 Dravik</source>
        <translation>Dravik へようこそ</translation>
    </message>
    <message>
        <source>极速桌面截屏工具</source>
        <translation>高速デスクトップキャプチャ</translation>
    </message>
    <message>
        <source>开始使用</source>
        <translation>始める</translation>
    </message>
    <message>
        <source>Dravik 常驻在系统托盘，点击图标即可截图</source>
        <translation>Dravik はシステムトレイに常駐します。アイコンをクリックするとキャプチャできます</translation>
    </message>
    <message>
        <source>操作手册</source>
        <translation>マニュアル</translation>
    </message>
    <message>
        <source>随时截图</source>
        <translation>いつでもキャプチャ</translation>
    </message>
    <message>
        <source>按下快捷键，截取屏幕任意区域</source>
        <translation>ショートカットで画面の好きな範囲をキャプチャ</translation>
    </message>
    <message>
        <source>丰富标注</source>
        <translation>豊富な注釈</translation>
    </message>
    <message>
        <source>矩形 · 箭头 · 画笔 · 文字 · 马赛克 · 序号 · 聚光灯 · 放大镜 · 水印</source>
        <translation>四角形 · 矢印 · ペン · テキスト · モザイク · 番号 · スポットライト · 拡大鏡 · 透かし</translation>
    </message>
    <message>
        <source>贴图到桌面</source>
        <translation>デスクトップにピン留め</translation>
    </message>
    <message>
        <source>把截图钉在屏幕上，对照查看</source>
        <translation>キャプチャを画面に留めて見比べられます</translation>
    </message>
    <message>
        <source>历史回溯</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>随时翻回之前的截图</source>
        <translation>以前のキャプチャにいつでも戻れます</translation>
    </message>
    <message>
        <source>长截图</source>
        <translation>スクロールキャプチャ</translation>
    </message>
    <message>
        <source>滚动截屏，自动拼成一张长图</source>
        <translation>スクロールして 1 枚の長い画像につなげます</translation>
    </message>
    <message>
        <source>录屏 / GIF</source>
        <translation>画面録画 / GIF</translation>
    </message>
    <message>
        <source>录制屏幕任意区域，一键导出</source>
        <translation>画面の好きな範囲を録画し、ワンクリックで書き出し</translation>
    </message>
    <message>
        <source>图片编辑</source>
        <translation>画像エディター</translation>
    </message>
    <message>
        <source>智能擦除 · 丰富背景 · 图片拼接</source>
        <translation>スマート消去 · 多彩な背景 · 画像の結合</translation>
    </message>
    <message>
        <source>视频编辑</source>
        <translation>動画エディター</translation>
    </message>
    <message>
        <source>背景 · 光标 · 摄像头 · 按键显示 · 自定义缩放</source>
        <translation>背景 · ポインター · カメラ · キー表示 · カスタムズーム</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>ピン留め</translation>
    </message>
    <message>
        <source>上一张</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>下一张</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>开启权限，Dravik 才能正常工作</source>
        <translation>Dravik が正しく動作するよう権限を許可してください</translation>
    </message>
    <message>
        <source>屏幕录制</source>
        <translation>画面収録</translation>
    </message>
    <message>
        <source>截图和录屏必需，授权后重启 Dravik 生效</source>
        <translation>キャプチャと画面録画に必要です。許可後に Dravik を再起動してください</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>アクセシビリティ</translation>
    </message>
    <message>
        <source>截图时识别窗口里的按钮 / 输入框</source>
        <translation>キャプチャ時にウィンドウ内のボタンや入力欄を検出します</translation>
    </message>
    <message>
        <source>输入监控</source>
        <translation>入力の監視</translation>
    </message>
    <message>
        <source>录屏时显示点击和按键效果</source>
        <translation>画面録画中にクリックとキーを表示します</translation>
    </message>
    <message>
        <source>麦克风、摄像头：在录屏面板里点开启时，才会询问。</source>
        <translation>マイクとカメラは、録画パネルでオンにしたときに確認されます。</translation>
    </message>
    <message>
        <source>✓ 已授权</source>
        <translation>✓ 許可済み</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>許可</translation>
    </message>
    <message>
        <source>去系统设置</source>
        <translation>システム設定を開く</translation>
    </message>
    <message>
        <source>不可用</source>
        <translation>使用不可</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>在「设置 › 快捷键」中换一个组合；被其他程序占用的组合在那个程序放开后自动恢复。</source>
        <translation>「設定 › ショートカット」で別の組み合わせを選んでください。他のプログラムが使っている組み合わせは、そのプログラムが手放すと自動的に使えるようになります。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>依次应用 system / zh / en，打印 app 与 Qt 自带翻译的结果后退出（诊断用）。</source>
        <translation>各言語を順に適用し、プログラムと Qt の翻訳結果を表示して終了します（診断用）。</translation>
    </message>
    <message>
        <source>Dravik 截图 / 标注 / 贴图工具</source>
        <translation>Dravik: キャプチャ・注釈・ピン留め</translation>
    </message>
    <message>
        <source>长截图截本应用自己的窗口：开一个自滚动窗口当目标，滚动后预览 / 成品必须包含滚动后的画面。</source>
        <translation>このプログラム自身のウィンドウをスクロールキャプチャします。自動スクロールするウィンドウを対象にし、プレビューと結果にスクロール後の内容が含まれることを確認します。</translation>
    </message>
    <message>
        <source>长截图截真实的截图历史页：滚动后预览 / 成品必须包含滚动后的画面。</source>
        <translation>実際のキャプチャ履歴をスクロールキャプチャします。プレビューと結果にスクロール後の内容が含まれることを確認します。</translation>
    </message>
    <message>
        <source>打开设置窗口，1.2 秒后把窗口服务器合成的窗口存成 PNG 并退出（诊断用）。</source>
        <translation>設定ウィンドウを開き、1.2 秒後に合成済みのウィンドウを PNG に保存して終了します（診断用）。</translation>
    </message>
    <message>
        <source>打开欢迎页，1.2 秒后存成 PNG 并退出（诊断 / 界面目视检查用）。</source>
        <translation>ようこそウィンドウを開き、1.2 秒後に PNG に保存して終了します（診断・目視確認用）。</translation>
    </message>
    <message>
        <source>用合成图代替系统抓屏（无需屏幕录制权限，排查界面问题用）。</source>
        <translation>画面の代わりに合成画像を使います（画面収録の許可は不要、UI の調査用）。</translation>
    </message>
    <message>
        <source>录屏端到端自检：选区 → 录制面板 → 开始 → 停止 → 校验成品。</source>
        <translation>画面録画のエンドツーエンド自己テスト: 選択 → 録画パネル → 開始 → 停止 → 結果の検証。</translation>
    </message>
    <message>
        <source>录屏自检模式 quick|gif|edit。</source>
        <translation>画面録画の自己テストモード: quick|gif|edit。</translation>
    </message>
    <message>
        <source>启动后 N 毫秒自动退出（冒烟测试用）。</source>
        <translation>起動から N ミリ秒後に終了します（スモークテスト用）。</translation>
    </message>
    <message>
        <source>启动后直接打开设置窗口。</source>
        <translation>起動後に設定ウィンドウを開きます。</translation>
    </message>
    <message>
        <source>启动后直接打开截图历史页。</source>
        <translation>起動後にキャプチャ履歴を開きます。</translation>
    </message>
    <message>
        <source>启动后立即发起一次截图。</source>
        <translation>起動直後にキャプチャを開始します。</translation>
    </message>
    <message>
        <source>真屏自检：选区 → 点击工具条 → 抓取含覆盖层的屏幕，输出到目录。</source>
        <translation>実画面の自己テスト: 選択 → ツールバーのクリック → オーバーレイを含む画面を取得してフォルダーに出力。</translation>
    </message>
    <message>
        <source>长截图端到端自检（配 --fake-capture）：选区 → 长截图 → 合成抓屏滚动 → Enter 完成 → 与真值逐点比对。</source>
        <translation>スクロールキャプチャのエンドツーエンド自己テスト（--fake-capture と併用）: 選択 → スクロールキャプチャ → 合成画面のスクロール → Enter → 正解とピクセル比較。</translation>
    </message>
    <message>
        <source>贴图真窗口自检：层级 / 跨 Space / 置顶 / 点击穿透 / 隐藏恢复。</source>
        <translation>ピン留めウィンドウの自己テスト: 重なり順・ワークスペース・最前面・クリックスルー・非表示と復元。</translation>
    </message>
    <message>
        <source>截图历史导航的键盘自检：真实覆盖层 + 真实全局按键，前台 / 非前台各跑一遍。</source>
        <translation>履歴移動のキーボード自己テスト: 実際のオーバーレイと実際のグローバルキーで、前面・背面の両方を実行。</translation>
    </message>
    <message>
        <source>用户流程 QA：真实输入事件叠加多种交互并检查不变式。</source>
        <translation>ユーザーフロー QA: 実際の入力イベントでさまざまな操作を重ね、不変条件を確認します。</translation>
    </message>
    <message>
        <source>属性栏输入框的真实键盘自检（序号框 / 水印框）。</source>
        <translation>属性バーの入力欄の実キーボード自己テスト（番号・透かし）。</translation>
    </message>
    <message>
        <source>激活状态探针：会话结束后 Dravik 是否仍是前台应用。</source>
        <translation>アクティブ状態の調査: セッション終了後も Dravik が前面のアプリか。</translation>
    </message>
    <message>
        <source>多桌面探针：覆盖层是否落在当前桌面。</source>
        <translation>ワークスペースの調査: オーバーレイが現在のワークスペースに表示されるか。</translation>
    </message>
    <message>
        <source>会话中切到别的应用再回来仍能继续框选。</source>
        <translation>セッション中に別のアプリに切り替えて戻っても、選択を続けられるか。</translation>
    </message>
    <message>
        <source>多显示器多桌面探针：副屏截图时覆盖层落在副屏当前桌面。</source>
        <translation>複数ディスプレイの調査: 2 台目でのキャプチャ時、オーバーレイがその現在のワークスペースに表示されるか。</translation>
    </message>
    <message>
        <source>保存框探针：点保存后原生保存框弹着时 Dravik 仍是前台应用。</source>
        <translation>保存ダイアログの調査: 保存ダイアログの表示中も Dravik が前面のアプリか。</translation>
    </message>
    <message>
        <source>设置开关探针：用真实 HID 鼠标点击逐个点开关，确认会翻转。</source>
        <translation>設定スイッチの調査: 実際のマウスで各スイッチをクリックし、切り替わるか確認します。</translation>
    </message>
    <message>
        <source>打印并清除系统残留的修饰键按住状态。</source>
        <translation>押されたままと見なされている修飾キーを表示して解除します。</translation>
    </message>
    <message>
        <source>贴图越界探针：把贴图放到屏幕外再读回几何。</source>
        <translation>画面外のピン留めの調査: ピン留めを画面外に移動し、位置を読み戻します。</translation>
    </message>
    <message>
        <source>窗口类 QA：设置 / 图片编辑 / 历史页逐项操作与被裁文字扫描。</source>
        <translation>ウィンドウ QA: 設定・画像エディター・履歴を順に操作し、切れた文字を検出します。</translation>
    </message>
    <message>
        <source>贴图 QA：真实 HID 双击 / 滚轮 / 拖动。</source>
        <translation>ピン留め QA: 実際のマウスでダブルクリック・ホイール・ドラッグ。</translation>
    </message>
    <message>
        <source>视频编辑页 QA。</source>
        <translation>動画エディター QA。</translation>
    </message>
    <message>
        <source>托盘菜单 QA。</source>
        <translation>トレイメニュー QA。</translation>
    </message>
    <message>
        <source>全局热键叠加 QA。</source>
        <translation>グローバルショートカット QA。</translation>
    </message>
    <message>
        <source>中文输入法就地输入探针：开输入框 + 注入真实拼音按键，看框有没有变宽。</source>
        <translation>インプットメソッドの調査: 入力欄を開き、実際のピンインのキーを送って欄が広がるか確認します。</translation>
    </message>
    <message>
        <source>用录制指南给「图片编辑」做一份操作指南（真实点击自己的界面）。</source>
        <translation>自身の画面を実際にクリックして、画像エディターの手順ガイドを記録します。</translation>
    </message>
    <message>
        <source>step-dogfood 的标题 / 描述 JSON（{title, steps:[{title, desc}]}）。</source>
        <translation>step-dogfood のタイトルと説明の JSON（{title, steps:[{title, desc}]}）。</translation>
    </message>
    <message>
        <source>用指定语言（system / zh / en）跑这次会话，**不写回设置**（自检、界面目视检查用）。</source>
        <translation>このセッションを指定した言語で実行し、設定には保存しません（自己テスト・目視確認用）。</translation>
    </message>
    <message>
        <source>要打开的 .dravik 录制文件或图片。</source>
        <translation>開く .dravik 録画ファイルまたは画像。</translation>
    </message>
    <message>
        <source>界面语言截图：各窗口与覆盖层逐个截图，扫描被裁文字和未翻译的中文。</source>
        <translation>言語別スクリーンショット：各ウィンドウとオーバーレイを順に撮影し、切れた文字と未翻訳の中国語を検出します。</translation>
    </message>
</context>
</TS>
